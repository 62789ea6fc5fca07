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

/// Follows every change. False if the progress did not reach the disk, which the player should be told.
[[nodiscard]] bool saveShopRegistry();

}  // namespace tussle::ShopManager
