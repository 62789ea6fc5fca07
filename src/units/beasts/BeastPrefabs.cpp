#include "units/beasts/BeastPrefabs.h"

namespace tussle {

PrefabTable beastPrefabs() {
  return {};
}

}  // namespace tussle
