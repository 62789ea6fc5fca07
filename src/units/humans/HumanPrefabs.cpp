#include "units/humans/HumanPrefabs.h"

#include "units/framework/kit/CreatureKit.h"
#include "units/humans/RomanLegionnaire.h"

namespace tussle {

PrefabTable humanPrefabs() {
  return {
      creaturePrefab<RomanLegionnaire>({.index = 33, .name = "romanus", .title = "Roman Legionnaire", .price = 10}),
  };
}

}  // namespace tussle
