#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sandbox/maps/SandBoxMap.h"
#include "units/framework/body/AttachedWeaponInfo.h"
#include "units/framework/core/PrefabsManager.h"
#include "units/framework/kit/Deployment.h"

namespace tussle {

/// What a spawner block makes, and how. The initial values are those of a record that lacks the setting.
struct SpawnerSettings {
  int team = 0;
  int unitPrefabIndex = 0;
  int maxUnitsToBeSpawned = 0;
  int maxUnitsOfThisTypeAtAGivenTime = 0;
  int maxUnitsOfAnyTypeAtAGivenTime = 0;
  float initialSpawnDelay = 1;  ///< Seconds from the battle's start to the first attempt.
  float spawnPeriod = 1;        ///< Seconds between attempts.
  bool removeCorpses = true;
  bool canBeDeactivated = false;  ///< By a unit of another team that walks into it.
  int AIMode = 0;
  float maxDetectionRange = 100;
  float HPMultiplier = 1;
  float damageMultiplier = 1;

  bool operator==(const SpawnerSettings&) const = default;
};

/// The only code that knows the keys, factors and defaults of a record's settings. What a key means depends on the
/// list that holds the record. A getter first stores the default of a setting that is absent.
namespace MapUnitRecordUtil {

/// The most that a record keeps of a multiplier and of a spawner's delay in seconds, a little short of what its whole
/// numbers hold: a larger value would be stored as a smaller one.
inline constexpr float kLargestMultiplier = 21'474'000;
inline constexpr float kLongestDelay = 21'474;

/// The scale of a record of any list.
float getScale(MapUnitRecord& record, PrefabKind kind);
void setScale(MapUnitRecord& record, PrefabKind kind, float scale);

/// Units, with the record's team. The detection range is cut to whole metres, and multipliers are kept to hundredths.
UnitSettings getUnitSettings(MapUnitRecord& record);
void setUnitSettings(MapUnitRecord& record, const UnitSettings& settings);
/// In attachment order. Nothing if a slot names its part but lacks another of its values.
std::optional<std::vector<AttachedWeaponInfo>> getAttachedWeapons(const MapUnitRecord& record);
/// For a new record: slots beyond the last one written stay.
void setAttachedWeapons(MapUnitRecord& record, std::span<const AttachedWeaponInfo> weapons);

/// Building blocks. A spawner's detection range is rounded to whole metres.
bool getIsStatic(MapUnitRecord& record);
void setIsStatic(MapUnitRecord& record, bool isStatic);
float getBuildingScale(MapUnitRecord& record);
void setBuildingScale(MapUnitRecord& record, float scale);
SpawnerSettings getSpawnerSettings(MapUnitRecord& record);
void setSpawnerSettings(MapUnitRecord& record, const SpawnerSettings& settings);

/// Stand-alone weapons.
float getWeaponScale(MapUnitRecord& record);
void setWeaponScale(MapUnitRecord& record, float scale);
int getBulletCount(MapUnitRecord& record);
void setBulletCount(MapUnitRecord& record, int count);

/// Landscape items.
float getLandscapeUnitScale(MapUnitRecord& record);
void setLandscapeUnitScale(MapUnitRecord& record, float scale);

}  // namespace MapUnitRecordUtil
}  // namespace tussle
