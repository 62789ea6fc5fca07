#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/maps/SandBoxMap.h"

// The maps that come with the game: texts in assets/maps, which the build bakes into ordinary map files.
// A name is the text's path there, such as "prepared/siege" or "campaigns/MHumanSalvation1".
namespace tussle {

/// The sorted names that start with `prefix`.
std::vector<std::string> shippedMapNames(std::string_view prefix = "");
/// Those that the landscape chooser offers.
inline std::vector<std::string> preparedMapNames() {
  return shippedMapNames("prepared/");
}

std::filesystem::path shippedMapsFolder();
inline std::filesystem::path shippedMapPath(std::string_view name) {
  return shippedMapsFolder() / name;
}
/// The baked file. Throws `FileError`.
SandBoxMap loadShippedMap(std::string_view name);

/// Its text. Throws `ContentError`.
SandBoxMap readShippedMapText(std::string_view name);

}  // namespace tussle
