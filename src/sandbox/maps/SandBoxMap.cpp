/*
 * Fills records from engine values, gives a new map its starting settings and empties a map of
 * things.
 */
#include "sandbox/maps/SandBoxMap.h"

#include "sandbox/maps/MapSettings.h"

namespace tussle {

MapUnitRecord::MapUnitRecord(int prefabIndex, Vec3 position, Quat rotation, int ofTeam)
    : unitPrefabIndex(prefabIndex),
      positionX(position.x),
      positionY(position.y),
      positionZ(position.z),
      quaternionX(rotation.x),
      quaternionY(rotation.y),
      quaternionZ(rotation.z),
      quaternionW(rotation.w),
      team(ofTeam) {}

// `getProp` reads an absent setting as 1, so these three are written at once.
SandBoxMap::SandBoxMap(std::string_view name)
    : mapName(name),
      props{{MapSettings::kAreaLock, 0},
            {MapSettings::kUnitCountLimit, MapSettings::kNoArmyLimit},
            {MapSettings::kBudgetLimit, MapSettings::kNoArmyLimit}} {}

// The name and the settings stay.
void SandBoxMap::clearAllUnits() {
  animals.clear();
  buildingParts.clear();
  landscapeItems.clear();
  weaponItems.clear();
}

}  // namespace tussle
