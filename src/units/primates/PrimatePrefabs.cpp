#include "units/primates/PrimatePrefabs.h"

namespace tussle {

PrefabTable primatePrefabs() {
  return {};
}

}  // namespace tussle
