/*
 * Ties the members of the two template structs to the class and field names of their files, for
 * the codec that encodes and decodes them.
 */
#pragma once

#include "creations/templates/Templates.h"
#include "sandbox/maps/MapSchema.h"

namespace tussle::nrbf {

template <>
struct Schema<BuildingPrefab> {
  // Also compared with the root's class name in rewriteStoredFile, so another name here would make
  // existing files unrecognised there.
  static constexpr std::string_view kName = "BuildingPrefab";
  static constexpr std::tuple kFields{
      Field{"buildingBlockRecords", &BuildingPrefab::buildingBlockRecords},
      Field{"xOrigin", &BuildingPrefab::xOrigin},
      Field{"yOrigin", &BuildingPrefab::yOrigin},
      Field{"zOrigin", &BuildingPrefab::zOrigin},
      Field{"xLength", &BuildingPrefab::xLength},
      Field{"yLength", &BuildingPrefab::yLength},
      Field{"zLength", &BuildingPrefab::zLength},
      Field{"prefabName", &BuildingPrefab::prefabName},
  };
};

template <>
struct Schema<WeaponisedAnimalPrefab> {
  static constexpr std::string_view kName = "WeaponisedAnimalPrefab";
  // The name comes first here but last in a building, as each list follows the order of its file.
  static constexpr std::tuple kFields{
      Field{"prefabName", &WeaponisedAnimalPrefab::prefabName},
      Field{"animalRecord", &WeaponisedAnimalPrefab::animalRecord},
  };
};

}  // namespace tussle::nrbf
