#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

/// Everything the editor can place and set. A plain value: a copy shares nothing with its source.
/// The fields are those of the map file, in its order.
struct SandBoxMap {
  using Props = std::map<int, int>;

  /// One placed thing. `MapUnitRecordUtil` knows what its `props` mean.
  struct MapUnitRecord {
    MapUnitRecord() = default;
    MapUnitRecord(int prefabIndex, Vec3 position, Quat rotation, int ofTeam = 0);

    Vec3 getPosition() const { return {positionX, positionY, positionZ}; }
    /// As stored, not normalised.
    Quat getQuaternion() const { return quatXyzw(quaternionX, quaternionY, quaternionZ, quaternionW); }

    bool operator==(const MapUnitRecord&) const = default;

    int unitPrefabIndex = 0;
    float positionX = 0, positionY = 0, positionZ = 0;
    float quaternionX = 0, quaternionY = 0, quaternionZ = 0, quaternionW = 1;
    Props props;
    int team = 0;  ///< 0 for blocks and landscape items.
  };

  /// The name of a map that the player has not named yet. Saving it asks for one.
  static constexpr std::string_view kUnnamed = "EmptyMap177799";

  /// An empty map without area lock or army limits.
  explicit SandBoxMap(std::string_view name = kUnnamed);

  /// An absent setting is stored as 1 and reads so. Stored maps rely on it.
  int getProp(int index) { return props.try_emplace(index, 1).first->second; }
  void setProp(int index, int value) { props[index] = value; }
  void clearAllUnits();

  bool operator==(const SandBoxMap&) const = default;

  std::string mapName;
  Props props;  ///< Read and written through `MapSettings`.
  std::vector<MapUnitRecord> animals;
  std::vector<MapUnitRecord> buildingParts;
  std::vector<MapUnitRecord> landscapeItems;
  std::vector<MapUnitRecord> weaponItems;
};

using MapUnitRecord = SandBoxMap::MapUnitRecord;

/// `value` x `factor` in single precision, rounded half to even. What no int can hold saturates, and NaN is 0.
inline int toFixedPoint(float value, int factor) {
  return roundToInt(value * static_cast<float>(factor));
}
inline float fromFixedPoint(int stored, int factor) {
  return static_cast<float>(stored) / static_cast<float>(factor);
}

}  // namespace tussle
