// Writes each text of assets/maps as a map file, with the game's own writer.

#include "Step.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/maps/ShippedMaps.h"

namespace tussle {

void bakeStep(const std::vector<std::string>&) {
  std::filesystem::remove_all(shippedMapsFolder());
  for (const std::string& name : shippedMapNames()) {
    SandBoxMapPersister::saveMap(readShippedMapText(name), shippedMapPath(name));
  }
}

}  // namespace tussle
