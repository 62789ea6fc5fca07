/*
 * Turns maps into files and back, and lists the maps of a folder. Names are checked before they
 * become paths, and both `saveMap` forms end in one write, just as every load goes through
 * `readMap`. The two listings share `loadEach`, which turns a file's failure into a log line,
 * while single loads pass it on to the caller.
 */
#include "sandbox/maps/SandBoxMapPersister.h"

#include <algorithm>

#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/storage/Pictures.h"
#include "sandbox/maps/MapSchema.h"
#include "sandbox/maps/WorkshopDownloader.h"

namespace tussle::SandBoxMapPersister {
namespace {

namespace fs = std::filesystem;

std::string fileNameOf(std::string_view mapName) {
  return std::string(MAP_PREFIX).append(mapName);
}

bool isNamedAfterItsMap(const StoredMap& entry) {
  return entry.file.filename() == fileNameOf(entry.map.mapName);
}

// Only a `FileError` skips a file; the others still load, in the order given.
std::vector<StoredMap> loadEach(const std::vector<fs::path>& files, std::vector<std::string>* unreadable = nullptr) {
  std::vector<StoredMap> entries;
  for (const fs::path& file : files) {
    try {
      entries.push_back({file, readMap(file)});
    } catch (const FileError& error) {
      logProblemLoading(file, error);
      // The names must come from a listing by `MAP_PREFIX`, since a shorter one would make
      // `substr` throw.
      if (unreadable) unreadable->push_back(file.filename().string().substr(MAP_PREFIX.size()));
    }
  }
  return entries;
}

}  // namespace

bool isValidMapName(std::string_view mapName) {
  // The prefix takes up part of the file name, so its length counts too.
  return !mapName.empty() && fitsInFileName(mapName, MAP_PREFIX.size());
}

bool doesMapNameAlreadyExist(std::string_view mapName) {
  // With an error code, a failed lookup answers false instead of throwing.
  std::error_code absent;
  return isValidMapName(mapName) && fs::exists(writableFolder() / fileNameOf(mapName), absent);
}

void saveMap(const SandBoxMap& map) {
  if (!isValidMapName(map.mapName)) throw FileError(FileProblem::BadName, "the map's name cannot name a file");
  saveMap(map, writableFolder() / fileNameOf(map.mapName));
}

void saveMap(const SandBoxMap& map, const fs::path& file) {
  writeFile(file, nrbf::encode(map));
}

SandBoxMap readMap(const fs::path& file) {
  return nrbf::decode<SandBoxMap>(readFile(file));
}

std::optional<SandBoxMap> loadMap(const fs::path& file) {
  try {
    return readMap(file);
  } catch (const FileError& error) {
    if (error.problem() == FileProblem::Missing) return std::nullopt;
    throw;
  }
}

void deleteMap(const StoredMap& entry) {
  deleteFile(entry.file);
}

std::vector<StoredMap> loadMaps() {
  return listMaps().maps;
}

MapListing listMaps() {
  MapListing listing;
  std::vector<StoredMap> entries = loadEach(listFiles(writableFolder(), MAP_PREFIX), &listing.unreadable);
  // This must come before the sort, which keeps the order of equal names. If SandBoxMap_Copy and
  // SandBoxMap_Hill both hold "Hill", the second moves ahead here and is the one listed.
  std::stable_partition(entries.begin(), entries.end(), isNamedAfterItsMap);
  std::ranges::stable_sort(entries, {}, [](const StoredMap& entry) -> const std::string& { return entry.map.mapName; });

  std::vector<StoredMap>& listed = listing.maps;
  for (StoredMap& entry : entries) {
    // Equal names are neighbours after the sort, so comparing with the last one listed is enough.
    if (!listed.empty() && listed.back().map.mapName == entry.map.mapName) {
      logWarning("{} is not listed: {} holds a map of the same name", entry.file.string(), listed.back().file.string());
    } else {
      listed.push_back(std::move(entry));
    }
  }
  return listing;
}

std::vector<StoredMap> loadWorkshopMaps() {
  std::vector<fs::path> files = listFiles(WorkshopDownloader::workshopMapsFolder(), MAP_PREFIX);
  std::erase_if(files, isPicturePath);
  return loadEach(files);
}

}  // namespace tussle::SandBoxMapPersister
