/*
 * Turns what stands on the map into template records. Both pack functions answer nothing when the
 * map does not fit the template, and leave the template's name empty for the caller to fill in. A
 * building's box is stored as its lowest corner and its lengths.
 */
#include "creations/templates/Packing.h"

#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/maps/PlacedThings.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {

std::optional<WeaponisedAnimalPrefab> packCustomUnit() {
  std::vector<Ref<IAnimal>> units = IAnimal::animalRegister;
  // Works on a copy of the register, which itself stays as it is. Units with prefab index 0 do not
  // count, so one of them beside one numbered unit still packs.
  std::erase_if(units, [](const Ref<IAnimal>& unit) { return !unit || unit->getPrefabIndex() == 0; });
  if (units.size() != 1) return std::nullopt;
  return WeaponisedAnimalPrefab{.animalRecord = recordOf(*units.front())};
}

std::optional<BuildingPrefab> packBuilding(const PlacedThings& things) {
  BuildingPrefab building;
  Bounds box;
  for (const BuildingBlock* block : PlacedThings::allIn<BuildingBlock>(things.buildingBlockItems)) {
    building.buildingBlockRecords.push_back(recordOf(*block));
    if (!block->snappers) continue;
    for (const Object* snapPoint : block->snappers->children()) box.include(snapPoint->position());
  }
  if (building.buildingBlockRecords.empty()) return std::nullopt;
  // Blocks without snap points add nothing to the box, so it can still be empty here although
  // there are blocks.
  setBox(building, box.empty() ? boxOfPositions(building) : box);
  return building;
}

Bounds boxOfPositions(const BuildingPrefab& building) {
  Bounds box;
  for (const MapUnitRecord& record : building.buildingBlockRecords) box.include(record.getPosition());
  return box;
}

void setBox(BuildingPrefab& building, const Bounds& box) {
  building.xOrigin = box.min.x;
  building.yOrigin = box.min.y;
  building.zOrigin = box.min.z;
  building.xLength = box.size().x;
  building.yLength = box.size().y;
  building.zLength = box.size().z;
}

}  // namespace tussle
