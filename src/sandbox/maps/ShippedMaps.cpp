/*
 * Lists the maps that come with the game and loads them, either from the baked file or straight
 * from the text.
 */
#include "sandbox/maps/ShippedMaps.h"

#include "content/text/TextFile.h"
#include "engine/core/Folders.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/SandBoxMapPersister.h"

namespace tussle {
namespace {

std::filesystem::path textFolder() {
  return assetsFolder() / "maps";
}

}  // namespace

// Names come from the texts, so a listed name does not prove that its baked file exists. An empty
// prefix keeps them all.
std::vector<std::string> shippedMapNames(std::string_view prefix) {
  std::vector<std::string> names = textFileNames(textFolder());
  std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
  return names;
}

std::filesystem::path shippedMapsFolder() {
  return dataFolder() / "baked/maps";
}

SandBoxMap loadShippedMap(std::string_view name) {
  return SandBoxMapPersister::readMap(shippedMapPath(name));
}

SandBoxMap readShippedMapText(std::string_view name) {
  return readMapText(readStatements(textFilePath(textFolder(), name)));
}

}  // namespace tussle
