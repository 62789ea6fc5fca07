// Run by the build: draws the pictures of the palette and of the landscape chooser.

#include "sandbox/palette/Portraits.h"

#include <fmt/core.h>

#include "app/TemplateTable.h"
#include "content/landscapes/Landscapes.h"
#include "engine/core/Folders.h"
#include "engine/core/Hash.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Pictures.h"
#include "sandbox/editor/Highlight.h"
#include "sandbox/maps/TemplateIndices.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "units/framework/props/TeamColourSetter.h"

namespace tussle {
namespace {

/// Raise it with every change to how the pictures are taken.
constexpr int kVersion = 1;
constexpr int kDrawnSize = 640;
/// Units are also shown large, in the shop and the menu of skins.
constexpr Vec2 kUnitSize{320, 240};
constexpr Vec2 kThingSize{176, 132};
constexpr glm::ivec2 kLandscapeSize{384, 256};
constexpr Vec3 kSunDirection{0.25f, -0.6f, -0.75f};

/// Draws only when the picture is missing, or was drawn from something else.
void bake(const std::filesystem::path& path, Hash source, const std::function<Image()>& draw) {
  const std::filesystem::path stampPath = path.string() + ".source";
  const std::string text = std::to_string(source.add(kVersion).value());
  const Bytes stamp(text.begin(), text.end());
  if (exists(path) && exists(stampPath) && readFile(stampPath) == stamp) return;
  savePicture(path, draw());
  writeFile(stampPath, stamp);
}

/// Without its empty margins, and shrunk to fit.
Image fitted(const Image& image, Vec2 room) {
  glm::ivec2 min(image.width, image.height), max(0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  if (max.x == 0) return Image(1, 1);
  const glm::ivec2 size = max - min;
  const float factor = std::min({room.x / size.x, room.y / size.y, 1.f});
  const glm::ivec2 shrunk = glm::max(glm::ivec2(Vec2(size) * factor), 1);
  return image.cropped(min.x, min.y, size.x, size.y).resized(shrunk.x, shrunk.y);
}

/// From the front and a little to the side, so close that a long creature's head looms and its tail dwindles.
Image drawPortrait(const Highlight& shape, bool isUnit) {
  Scene scene;
  Bounds bounds;
  for (const Highlight::Piece& piece : shape.ghost) {
    Object& object = scene.createObject("piece", piece.pose);
    object.setLocalScale(piece.scale);
    auto& renderer =
        object.add<MeshRenderer>(piece.model, Material{.teamColor = teamColour(kPlayerTeam), .glow = 0.25f});
    renderer.forcedLevel = 0;
    bounds.include(renderer.measureBounds().min);
    bounds.include(renderer.measureBounds().max);
  }
  scene.createObject("sun", {{}, lookRotation(kSunDirection)}).add<SunLight>(daySky().ownLight);
  auto& camera = scene.createObject("camera").add<Camera>();
  camera.fieldOfView = isUnit ? 55 : 25;
  camera.nearClip = 0.05f;
  camera.frame(bounds, fromEuler(isUnit ? Vec3(8, 218, 0) : Vec3(22, 222, 0)) * kForward);
  const Image picture = drawPicture(scene, {.width = kDrawnSize, .height = kDrawnSize, .transparent = true});
  return fitted(picture, isUnit ? kUnitSize : kThingSize);
}

void bakePortrait(const PrefabEntry& entry) {
  const Scene scene;
  const Highlight shape = highlightOf(entry);
  if (shape.ghost.empty()) return;
  Hash source;
  for (const Highlight::Piece& piece : shape.ghost) {
    source.add(piece.pose).add(piece.scale).addBytes(std::as_bytes(std::span(piece.model->levels.front().vertices)));
  }
  bake(portraitPath(entry), source, [&] { return drawPortrait(shape, entry.kind() == PrefabKind::Unit); });
}

void bakeLandscape(const LandscapeEntry& landscape) {
  const Bytes text = readFile(assetsFolder() / "landscapes" / fmt::format("{}.txt", landscape.name));
  bake(landscapePortraitPath(landscape.index), Hash().addBytes(std::as_bytes(std::span(text))),
       [&] { return drawLandscape(landscape.name, kLandscapeSize.x, kLandscapeSize.y); });
}

}  // namespace
}  // namespace tussle

int main() {
  try {
    for (const tussle::PrefabEntry& entry : tussle::templateTable()) tussle::bakePortrait(entry);
    for (const tussle::LandscapeEntry& landscape : tussle::landscapeTable()) tussle::bakeLandscape(landscape);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
