/*
 * Translates between typed settings and the integers in a record's `props`. A `Key` says where a
 * value is stored, and `encode` and `decode` convert it by its C++ type. The tables `unitKeys`,
 * `spawnerKeys` and `slotKeys` name each field once for both directions: with `readerOf` they fill
 * the struct, with `writerOf` the record. Reading through `get` also writes what was absent, so
 * those getters need a record they may change; `getAttachedWeapons` goes without `get` and leaves
 * the record alone.
 */
#include "sandbox/maps/MapUnitRecordUtil.h"

#include <cmath>
#include <limits>

namespace tussle::MapUnitRecordUtil {
namespace {

constexpr int kWhole = 1;
constexpr int kHundredths = 100;
constexpr int kFine = 100'000;
// 21,474,000 * 100 and 21,474 * 100,000 both make 2,147,400,000, just below the largest int,
// 2,147,483,647.
static_assert(kLargestMultiplier * kHundredths < static_cast<float>(std::numeric_limits<int>::max()));
static_assert(kLongestDelay * kFine < static_cast<float>(std::numeric_limits<int>::max()));

/// Where one value is stored, and by what a float is multiplied there.
struct Key {
  int number;
  // Matters to floats alone: ints and flags are stored without it.
  int factor = kWhole;
};

// Units
constexpr Key AI_OVERRIDE_KEY{0};
constexpr Key MAX_DETECTION_RANGE_KEY{1};
constexpr Key HP_MULTIPLIER_KEY{2, kHundredths};
constexpr Key DAMAGE_MULTIPLIER_KEY{3, kHundredths};
constexpr Key ANIM_SCALE_KEY{4, kFine};
// Building blocks
constexpr Key IS_STATIC_KEY{0};
constexpr Key BUILDING_SCALE_KEY{1, kFine};
constexpr Key SPAWNER_TEAM_KEY{2};
constexpr Key SPAWNER_PREFAB_INDEX_KEY{3};
constexpr Key TOTAL_COUNT_KEY{4};
constexpr Key MAX_SIMULTANEOUSLY_KEY{5};
constexpr Key MAX_TEAM_COUNT_KEY{6};
constexpr Key INITIAL_DELAY_KEY{7, kFine};
constexpr Key DELAY_KEY{8, kFine};
constexpr Key REMOVE_CORPSES_KEY{9};
constexpr Key CAN_DEACTIVATED_KEY{10};
constexpr Key SPAWNER_AI_MODE_KEY{11};
constexpr Key SPAWNER_DETECTION_DISTANCE_KEY{12};
constexpr Key SPAWNER_HP_MULTI_KEY{13, kHundredths};
constexpr Key SPAWNER_DAMAGE_MULTI_KEY{14, kHundredths};
// Stand-alone weapons
constexpr Key WEAPON_SCALE_KEY{0, kFine};
constexpr Key BULLET_COUNT_KEY{1};
// Landscape items
constexpr Key LANDSCAPE_SCALE_KEY{0, kFine};

constexpr float kDefaultDetectionRange = 100;
constexpr int kFirstSlotKey = 100;
// Slots follow one another without a gap: the first takes the keys 100 to 110, the second 111 to
// 121. Another value in `slotKeys` would need a wider stride, and that would move the slots of
// maps already stored.
constexpr int kKeysPerSlot = 11;

// Each of these tables serves both reading and writing.

void unitKeys(auto& unit, auto visit) {
  visit(AI_OVERRIDE_KEY, unit.aiOverride);
  visit(MAX_DETECTION_RANGE_KEY, unit.detectionRange);
  visit(HP_MULTIPLIER_KEY, unit.healthMultiplier);
  visit(DAMAGE_MULTIPLIER_KEY, unit.damageMultiplier);
  visit(ANIM_SCALE_KEY, unit.scale);
}

void spawnerKeys(auto& spawner, auto visit) {
  visit(SPAWNER_TEAM_KEY, spawner.team);
  visit(SPAWNER_PREFAB_INDEX_KEY, spawner.unitPrefabIndex);
  visit(TOTAL_COUNT_KEY, spawner.maxUnitsToBeSpawned);
  visit(MAX_SIMULTANEOUSLY_KEY, spawner.maxUnitsOfThisTypeAtAGivenTime);
  visit(MAX_TEAM_COUNT_KEY, spawner.maxUnitsOfAnyTypeAtAGivenTime);
  visit(INITIAL_DELAY_KEY, spawner.initialSpawnDelay);
  visit(DELAY_KEY, spawner.spawnPeriod);
  visit(REMOVE_CORPSES_KEY, spawner.removeCorpses);
  visit(CAN_DEACTIVATED_KEY, spawner.canBeDeactivated);
  visit(SPAWNER_AI_MODE_KEY, spawner.AIMode);
  visit(SPAWNER_DETECTION_DISTANCE_KEY, spawner.maxDetectionRange);
  visit(SPAWNER_HP_MULTI_KEY, spawner.HPMultiplier);
  visit(SPAWNER_DAMAGE_MULTI_KEY, spawner.damageMultiplier);
}

// The first key, the part's index, also shows that the slot exists; `getAttachedWeapons` looks for
// it to find the end.
void slotKeys(int first, auto& part, auto visit) {
  visit({first}, part.weaponPrefabIndex);
  visit({first + 1, kFine}, part.scale);
  visit({first + 2, kFine}, part.damageMultiplier);
  visit({first + 3, kFine}, part.localPosition.x);
  visit({first + 4, kFine}, part.localPosition.y);
  visit({first + 5, kFine}, part.localPosition.z);
  visit({first + 6, kFine}, part.localRotation.x);
  visit({first + 7, kFine}, part.localRotation.y);
  visit({first + 8, kFine}, part.localRotation.z);
  visit({first + 9, kFine}, part.localRotation.w);
  visit({first + 10}, part.parentRigidBodyIndex);
}

// The overloads go by the field's type. A double would fit int, bool and float equally badly and
// not compile.
int encode(Key, int value) {
  return value;
}
int encode(Key, bool flag) {
  return flag ? 1 : 0;
}
int encode(Key key, float value) {
  return toFixedPoint(value, key.factor);
}

void decode(Key, int stored, int& value) {
  value = stored;
}
// Any number but 1 reads as false.
void decode(Key, int stored, bool& flag) {
  flag = stored == 1;
}
void decode(Key key, int stored, float& value) {
  value = fromFixedPoint(stored, key.factor);
}

// `value` comes in as the default and goes out as stored. `try_emplace` keeps an entry that is
// there and otherwise stores the encoded default; either is then decoded, so the first reading is
// rounded just like later ones. With a factor of 100, an absent 1 is stored as 100 and read back
// as 1.
template <class T>
T get(MapUnitRecord& record, Key key, T value) {
  decode(key, record.props.try_emplace(key.number, encode(key, value)).first->second, value);
  return value;
}

void set(MapUnitRecord& record, Key key, auto value) {
  record.props[key.number] = encode(key, value);
}

// What a field holds when the table reaches it is its default, so the struct must be initialised
// first. The lambda refers to the record and must not outlive it.
auto readerOf(MapUnitRecord& record) {
  return [&record](Key key, auto& value) { value = get(record, key, value); };
}

auto writerOf(MapUnitRecord& record) {
  return [&record](Key key, auto value) { set(record, key, value); };
}

Key scaleKeyOf(PrefabKind kind) {
  switch (kind) {
    case PrefabKind::Unit: return ANIM_SCALE_KEY;
    case PrefabKind::Block: return BUILDING_SCALE_KEY;
    case PrefabKind::LandscapeItem: return LANDSCAPE_SCALE_KEY;
    default: return WEAPON_SCALE_KEY;
  }
}

}  // namespace

// Whichever getter reads a scale first stores the default, so the 1 here must agree with the
// getters for the single lists.
float getScale(MapUnitRecord& record, PrefabKind kind) {
  return get(record, scaleKeyOf(kind), 1.f);
}

void setScale(MapUnitRecord& record, PrefabKind kind, float scale) {
  set(record, scaleKeyOf(kind), scale);
}

UnitSettings getUnitSettings(MapUnitRecord& record) {
  // The team is a member of the record, not one of its props, so no table carries it.
  UnitSettings settings{.team = record.team, .detectionRange = kDefaultDetectionRange};
  unitKeys(settings, readerOf(record));
  return settings;
}

void setUnitSettings(MapUnitRecord& record, const UnitSettings& settings) {
  UnitSettings stored = settings;
  // Cut here because encoding would round: 99.7 is stored as 99, while a spawner's becomes 100.
  stored.detectionRange = std::trunc(settings.detectionRange);
  record.team = settings.team;
  unitKeys(stored, writerOf(record));
}

std::optional<std::vector<AttachedWeaponInfo>> getAttachedWeapons(const MapUnitRecord& record) {
  std::vector<AttachedWeaponInfo> weapons;
  bool isWhole = true;
  // Ends at the first slot without a part index, so slots behind a gap are not seen.
  for (int first = kFirstSlotKey; isWhole && record.props.contains(first); first += kKeysPerSlot) {
    slotKeys(first, weapons.emplace_back(), [&](Key key, auto& value) {
      // Once a value is missing, this stays false: the rest of the slot is not decoded and the
      // loop ends.
      isWhole = isWhole && record.props.contains(key.number);
      if (isWhole) decode(key, record.props.at(key.number), value);
    });
  }
  return isWhole ? std::optional(std::move(weapons)) : std::nullopt;
}

void setAttachedWeapons(MapUnitRecord& record, std::span<const AttachedWeaponInfo> weapons) {
  int first = kFirstSlotKey;
  for (const AttachedWeaponInfo& weapon : weapons) {
    slotKeys(first, weapon, writerOf(record));
    first += kKeysPerSlot;
  }
}

bool getIsStatic(MapUnitRecord& record) {
  return get(record, IS_STATIC_KEY, false);
}
void setIsStatic(MapUnitRecord& record, bool isStatic) {
  set(record, IS_STATIC_KEY, isStatic);
}

float getBuildingScale(MapUnitRecord& record) {
  return get(record, BUILDING_SCALE_KEY, 1.f);
}
void setBuildingScale(MapUnitRecord& record, float scale) {
  set(record, BUILDING_SCALE_KEY, scale);
}

SpawnerSettings getSpawnerSettings(MapUnitRecord& record) {
  SpawnerSettings settings;
  spawnerKeys(settings, readerOf(record));
  return settings;
}

void setSpawnerSettings(MapUnitRecord& record, const SpawnerSettings& settings) {
  spawnerKeys(settings, writerOf(record));
}

float getWeaponScale(MapUnitRecord& record) {
  return get(record, WEAPON_SCALE_KEY, 1.f);
}
void setWeaponScale(MapUnitRecord& record, float scale) {
  set(record, WEAPON_SCALE_KEY, scale);
}

int getBulletCount(MapUnitRecord& record) {
  return get(record, BULLET_COUNT_KEY, 0);
}
void setBulletCount(MapUnitRecord& record, int count) {
  set(record, BULLET_COUNT_KEY, count);
}

float getLandscapeUnitScale(MapUnitRecord& record) {
  return get(record, LANDSCAPE_SCALE_KEY, 1.f);
}
void setLandscapeUnitScale(MapUnitRecord& record, float scale) {
  set(record, LANDSCAPE_SCALE_KEY, scale);
}

}  // namespace tussle::MapUnitRecordUtil
