#pragma once

#include <filesystem>

namespace tussle {

/// The read-only data folder, found from the executable. It holds assets/ and what the build baked from it.
const std::filesystem::path& dataFolder();
std::filesystem::path assetsFolder();

/// Where maps, templates and progress go: tussle/ under XDG_DATA_HOME. It may not exist yet. Throws
/// `std::runtime_error` when neither it nor HOME is set and the user has no home folder.
std::filesystem::path writableFolder();

/// Where the settings go: tussle/ under XDG_CONFIG_HOME. It may not exist yet.
std::filesystem::path configFolder();

}  // namespace tussle
