/*
 * Lists, for the codec, the name under which each field of a map and of its records is stored,
 * next to the member that holds it.
 */
#pragma once

#include "engine/storage/nrbf/Codec.h"
#include "sandbox/maps/SandBoxMap.h"

namespace tussle::nrbf {

template <>
struct Schema<MapUnitRecord> {
  // The plus sign is how .NET names a nested type, here a record inside the map's class.
  static constexpr std::string_view kName = "SandBoxMap+MapUnitRecord";
  // The strings are the stored names and do not follow the members: renaming a member must leave
  // its string as it is.
  static constexpr std::tuple kFields{
      Field{"unitPrefabIndex", &MapUnitRecord::unitPrefabIndex},
      Field{"positionX", &MapUnitRecord::positionX},
      Field{"positionY", &MapUnitRecord::positionY},
      Field{"positionZ", &MapUnitRecord::positionZ},
      Field{"quaternionX", &MapUnitRecord::quaternionX},
      Field{"quaternionY", &MapUnitRecord::quaternionY},
      Field{"quaternionZ", &MapUnitRecord::quaternionZ},
      Field{"quaternionW", &MapUnitRecord::quaternionW},
      Field{"props", &MapUnitRecord::props},
      Field{"team", &MapUnitRecord::team},
  };
};

template <>
struct Schema<SandBoxMap> {
  static constexpr std::string_view kName = "SandBoxMap";
  static constexpr std::tuple kFields{
      Field{"mapName", &SandBoxMap::mapName},
      Field{"props", &SandBoxMap::props},
      Field{"animals", &SandBoxMap::animals},
      Field{"buildingParts", &SandBoxMap::buildingParts},
      Field{"landscapeItems", &SandBoxMap::landscapeItems},
      Field{"weaponItems", &SandBoxMap::weaponItems},
  };
};

}  // namespace tussle::nrbf
