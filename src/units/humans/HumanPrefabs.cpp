#include "units/humans/HumanPrefabs.h"

namespace tussle {

PrefabTable humanPrefabs() {
  return {};
}

}  // namespace tussle
