#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/storage/FileError.h"
#include "sandbox/maps/SandBoxMap.h"

namespace tussle {

/// An entry of a listing. Its picture, if it has one, is `loadPicture(picturePathOf(file))`.
struct StoredMap {
  std::filesystem::path file;
  SandBoxMap map;
};

/// Map files. Saving, loading and deleting throw `FileError`; a listing logs and skips a file that it cannot read.
namespace SandBoxMapPersister {

inline constexpr std::string_view MAP_PREFIX = "SandBoxMap_";

/// Not empty, and fit for a file name.
bool isValidMapName(std::string_view mapName);
bool doesMapNameAlreadyExist(std::string_view mapName);

/// Into the writable folder, under the map's name.
void saveMap(const SandBoxMap& map);
void saveMap(const SandBoxMap& map, const std::filesystem::path& file);
SandBoxMap readMap(const std::filesystem::path& file);
/// The same, but nothing if there is no such file.
std::optional<SandBoxMap> loadMap(const std::filesystem::path& file);
void deleteMap(const StoredMap& entry);

/// The player's maps by their stored names, one to a name: of two, the one whose file is named after it.
std::vector<StoredMap> loadMaps();

struct MapListing {
  std::vector<StoredMap> maps;
  /// The names, from their files, of maps that cannot be read.
  std::vector<std::string> unreadable;
};
/// `loadMaps`, with what it had to leave out.
MapListing listMaps();

/// The downloaded maps, by file name.
std::vector<StoredMap> loadWorkshopMaps();

}  // namespace SandBoxMapPersister
}  // namespace tussle
