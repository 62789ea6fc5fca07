/*
 * Loads a template file, checks it, and then serves any number of previews and copies from memory.
 * initUnpacker must succeed before highlight or unpack is used, as both rely on the checks made by
 * load. Building blocks are stored where they once stood, so previews and copies first take the
 * box's origin away from their positions. Units have no such box, and simply take the pose they
 * are given. Copies are made through PlacedThings, which also decides during loading whether a
 * record can be created.
 */
#include "creations/templates/Unpackers.h"

#include <map>

#include "creations/templates/Packing.h"
#include "creations/templates/TemplateStore.h"
#include "engine/scene/Prefab.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/maps/PlacedThings.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {
namespace {

using namespace MapUnitRecordUtil;

/// Metres: far more than any landscape holds.
constexpr float kLargestBuilding = 10'000;

void require(bool isSound) {
  if (!isSound) throw FileError(FileProblem::Damaged, "the template holds something that cannot be placed");
}

// Builds a new record at the pose and carries over the team and the props, so the saved record
// stays fit for further copies.
MapUnitRecord movedTo(const MapUnitRecord& record, const Pose& pose) {
  MapUnitRecord moved(record.unitPrefabIndex, pose.position, pose.rotation, record.team);
  moved.props = record.props;
  return moved;
}

}  // namespace

PrefabUnpacker::PrefabUnpacker(SandboxMainScript& sandbox) : mainScript(sandbox) {}

void PrefabUnpacker::initUnpacker(const std::filesystem::path& filePath) {
  // Goes first because it may throw: the path then still belongs to the template that is kept.
  load(filePath);
  file_ = filePath;
}

PlacedThings& PrefabUnpacker::placedThings() const {
  return *mainScript->placedThings;
}

void BuildingPrefabUnpacker::load(const std::filesystem::path& filePath) {
  BuildingPrefab building = BuildingPrefabStore::loadPrefab(filePath);
  require(!building.buildingBlockRecords.empty() && building.buildingBlockRecords.size() <= PlacedThings::kMostThings);
  // Files exist whose box is inside out, because none of their blocks had a snap point.
  if (std::min({building.xLength, building.yLength, building.zLength}) < 0) setBox(building, boxOfPositions(building));
  // A length that is not a number fails this comparison too, and is refused.
  require(length(building.getLengths()) < kLargestBuilding);
  for (MapUnitRecord& record : building.buildingBlockRecords) {
    require(placedThings().canCreate(record, PrefabKind::Block) &&
            distance(record.getPosition(), building.getOrigin()) < kLargestBuilding);
  }
  // Replaced only after every record has passed, so a refused file leaves the former building
  // whole.
  buildingPrefab_ = std::move(building);
}

Highlight BuildingPrefabUnpacker::highlight() const {
  Highlight highlight = boxHighlight(buildingPrefab_.getLengths());
  highlight.thingCount = buildingPrefab_.buildingBlockRecords.size();
  std::map<int, Highlight> kinds;
  for (MapUnitRecord block : buildingPrefab_.buildingBlockRecords) {
    // The outline of each prefab is worked out once and reused for further blocks of the same
    // kind.
    const auto [kind, isNew] = kinds.try_emplace(block.unitPrefabIndex);
    if (isNew) kind->second = highlightOf(*placedThings().prefabsManager->getPrefab(block.unitPrefabIndex));
    const Pose place{block.getPosition() - buildingPrefab_.getOrigin(), normalized(block.getQuaternion())};
    const float scale = getBuildingScale(block);
    for (const auto& [model, pose, size] : kind->second.ghost) {
      // The model's offset within its block grows with the block's scale, just as its size does,
      // so that the parts of a scaled block stay together.
      highlight.ghost.push_back({model, place * Pose{pose.position * scale, pose.rotation}, size * scale});
    }
  }
  return highlight;
}

void BuildingPrefabUnpacker::unpack(const Pose& pose, float scale) {
  for (const MapUnitRecord& saved : buildingPrefab_.buildingBlockRecords) {
    // With the origin at x 1, a block saved at x 4 and scale 2, the offset is 6 before the pose
    // turns and moves it. A block saved at scale 0.5 ends up at scale 1.
    const Vec3 offset = (saved.getPosition() - buildingPrefab_.getOrigin()) * scale;
    MapUnitRecord block = movedTo(saved, {pose * offset, pose.rotation * normalized(saved.getQuaternion())});
    setBuildingScale(block, getBuildingScale(block) * scale);
    placedThings().create(block);
  }
}

void WeaponisedAnimalPrefabUnpacker::load(const std::filesystem::path& filePath) {
  WeaponisedAnimalPrefab unit = WeaponisedAnimalPrefabStore::loadPrefab(filePath);
  require(placedThings().canCreate(unit.animalRecord, PrefabKind::Unit));
  wepAnimPrefab_ = std::move(unit);
}

Highlight WeaponisedAnimalPrefabUnpacker::highlight() const {
  MapUnitRecord record = wepAnimPrefab_.animalRecord;
  const PrefabEntry& entry = *placedThings().prefabsManager->getPrefab(record.unitPrefabIndex);
  // A temporary unit is built asleep just to be measured and priced, and is destroyed before
  // returning.
  Object& model = Prefab{entry.name, entry.build}.instantiateAsleep({}, getScale(record, PrefabKind::Unit));
  IAnimalRigidBodyControl& registry = *model.get<IAnimal>().rigidBodyControlScript;
  registry.prefabsManager = placedThings().prefabsManager;
  // The body control is set up by hand here, and has to be ready before parts are attached.
  registry.init();

  float cost = entry.price;
  const std::vector<AttachedWeaponInfo> parts = getAttachedWeapons(record).value();
  for (const AttachedWeaponInfo& part : parts) {
    // A part that does not attach adds nothing to the price.
    if (const IAttachedWeapon* attached = registry.attachWeapon(part)) cost += attached->getPrice();
  }
  // Taken after the parts are attached, so that the outline includes them, and before the model is
  // destroyed.
  Highlight highlight = outlineOf(model);
  highlight.unitCost = cost;
  highlight.isForAnimal = true;
  highlight.fixedScale = 1;
  destroy(model);
  return highlight;
}

// The scale is ignored, in keeping with the fixed scale of 1 that the highlight gives.
void WeaponisedAnimalPrefabUnpacker::unpack(const Pose& pose, float /*scale*/) {
  MapUnitRecord unit = movedTo(wepAnimPrefab_.animalRecord, pose);
  unit.team = mainScript->selectedTeam;
  placedThings().create(unit);
}

}  // namespace tussle
