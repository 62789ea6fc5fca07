#pragma once

#include <filesystem>

#include "engine/storage/KeptFile.h"
#include "sandbox/shop/ShopRegistry.h"

/// Keeps the one progress registry of the process, and its file.
namespace tussle::ShopManager {

std::filesystem::path FILE_LOCATION();

/// Reads the file; the game does so once, at its start. Without a readable one, a new registry is made and saved.
KeptFile::Found loadShopRegistry();

/// Until it is loaded it is a new registry that lives in memory only, which is how tests and the lab have it.
ShopRegistry& shopRegistry();

/// Opens every group until the game ends, and leaves the registry as it is.
void unlockAllForThisRun();
/// Whether the player may use the group: it is free, bought, or opened for this run.
bool isUnlocked(ShopItem item);

/// Follows every change. False if the progress did not reach the disk, which the player should be told.
[[nodiscard]] bool saveShopRegistry();

}  // namespace tussle::ShopManager
