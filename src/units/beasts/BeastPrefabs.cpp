#include "units/beasts/BeastPrefabs.h"

#include "units/beasts/Giraffe.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

PrefabTable beastPrefabs() {
  return {
      creaturePrefab<Giraffe>({.index = 59, .name = "giraffe", .title = "Giraffe", .price = 35}),
  };
}

}  // namespace tussle
