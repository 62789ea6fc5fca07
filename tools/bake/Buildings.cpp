// Writes each text of assets/buildings as a building template with its picture, as a player's is.

#include <fmt/core.h>

#include "Step.h"
#include "content/text/TextFile.h"
#include "creations/templates/Packing.h"
#include "creations/templates/TemplateStore.h"
#include "engine/core/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Land.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Pictures.h"
#include "sandbox/blocks/BlockPrefabs.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/PlacedThings.h"

namespace tussle {
namespace {

constexpr PictureOptions kPicture{.width = 480, .height = 270};
// Looks down and across the building; it need not be of unit length, as photograph() normalises
// it.
constexpr Vec3 kViewDirection{-0.45f, -0.42f, -0.8f};
/// Metres: a roof has no snap point at its top, so it rises above the building's box.
constexpr float kHeadroom = 3;

// Restores the map's blocks into the scene, which owns the returned things. The prefabs and the
// parent for blocks are set before restore(). Anything that restore() skips is an error, so that
// no building is baked with parts missing.
PlacedThings& erect(Scene& scene, SandBoxMap map) {
  auto& things = scene.createObject("Map").add<PlacedThings>();
  things.prefabsManager = things.object().add<PrefabsManager>(blockPrefabs());
  things.buildingBlockItems = things.object().addChild("Blocks");
  if (things.restore(map).skipped.total() > 0) throw std::runtime_error("a building can only hold blocks");
  return things;
}

// Adds the ground and the camera to the scene in which the building already stands, so it must
// come after packing.
Image photograph(Scene& scene, const BuildingPrefab& building) {
  addLevelGround(scene.createObject("Ground"));
  const Bounds box{building.getOrigin(), building.getOrigin() + building.getLengths() + kUp * kHeadroom};
  // The cast keeps the fraction: 480 / 270 is 1.78, where whole numbers would give 1.
  const float aspect = static_cast<float>(kPicture.width) / kPicture.height;
  scene.createObject("Camera").add<Camera>().frame(box, normalized(kViewDirection), aspect);
  return drawPicture(scene, kPicture);
}

void bake(const std::filesystem::path& textFolder, const std::string& name) {
  Scene scene;
  // value() throws if there is nothing to pack, which ends the whole step.
  BuildingPrefab building =
      packBuilding(erect(scene, readMapText(readStatements(textFilePath(textFolder, name))))).value();
  building.prefabName = name;
  const auto file = shippedBuildingsFolder() / fmt::format("{}{}", BuildingPrefab::PREFAB_PREFIX, name);
  // Saved ahead of the picture, so that a machine that cannot draw still gets the template. Other
  // errors than GraphicsError are not caught here.
  BuildingPrefabStore::savePrefabAs(building, file);
  try {
    savePicture(picturePathOf(file), photograph(scene, building));
  } catch (const GraphicsError& error) {
    fmt::print(stderr, "The building '{}' goes without a picture: {}\n", name, error.what());
  }
}

}  // namespace

void bakeStep(const std::vector<std::string>&) {
  // Emptied first, so that a building whose text was deleted or renamed does not linger.
  std::filesystem::remove_all(shippedBuildingsFolder());
  const std::filesystem::path textFolder = assetsFolder() / "buildings";
  for (const std::string& name : textFileNames(textFolder)) bake(textFolder, name);
}

}  // namespace tussle
