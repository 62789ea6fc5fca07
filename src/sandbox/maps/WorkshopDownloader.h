#pragma once

#include "engine/core/Folders.h"

/// Where a sharing service would put what the player downloads. The game only reads these folders.
namespace tussle::WorkshopDownloader {

inline std::filesystem::path workshopMapsFolder() {
  return writableFolder() / "workshopMapsFolder";
}
inline std::filesystem::path workshopPrefabsFolder() {
  return writableFolder() / "workshopPrefabsFolder";
}
inline std::filesystem::path workshopWeaponisedAnimalPrefabsFolder() {
  return writableFolder() / "workshopWeaponisedAnimalPrefabsFolder";
}

}  // namespace tussle::WorkshopDownloader
