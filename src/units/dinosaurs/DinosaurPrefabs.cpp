#include "units/dinosaurs/DinosaurPrefabs.h"

namespace tussle {

PrefabTable dinosaurPrefabs() {
  return {};
}

}  // namespace tussle
