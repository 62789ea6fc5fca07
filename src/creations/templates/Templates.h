#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/maps/SandBoxMap.h"

namespace tussle {

/// A saved arrangement of building blocks. The fields are those of its file, in their order.
struct BuildingPrefab {
  static constexpr std::string_view PREFAB_PREFIX = "BUILD_PREF_";

  /// The lowest corner of the box that the blocks' snap points span, where they stood when they were saved.
  Vec3 getOrigin() const { return {xOrigin, yOrigin, zOrigin}; }
  Vec3 getLengths() const { return {xLength, yLength, zLength}; }

  bool operator==(const BuildingPrefab&) const = default;

  std::vector<MapUnitRecord> buildingBlockRecords;
  float xOrigin = 0, yOrigin = 0, zOrigin = 0;
  float xLength = 0, yLength = 0, zLength = 0;
  std::string prefabName;
};

/// A saved unit with its settings and attached parts. The fields are those of its file, in their order.
struct WeaponisedAnimalPrefab {
  static constexpr std::string_view PREFAB_PREFIX = "WEP_ANIM_PREF_";

  bool operator==(const WeaponisedAnimalPrefab&) const = default;

  std::string prefabName;
  MapUnitRecord animalRecord;
};

}  // namespace tussle
