// Run by the build: writes each text of assets/maps as a map file, with the game's own writer.

#include <fmt/core.h>

#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/maps/ShippedMaps.h"

int main() {
  using namespace tussle;
  try {
    std::filesystem::remove_all(shippedMapsFolder());
    for (const std::string& name : shippedMapNames())
      SandBoxMapPersister::saveMap(readShippedMapText(name), shippedMapPath(name));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
