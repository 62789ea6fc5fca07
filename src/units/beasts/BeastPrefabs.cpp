#include "units/beasts/BeastPrefabs.h"

#include "units/beasts/CapeBuffalo.h"
#include "units/beasts/Giraffe.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

PrefabTable beastPrefabs() {
  return {
      creaturePrefab<CapeBuffalo>({.index = 16, .name = "capeBuffalo", .title = "Cape Buffalo", .price = 15}),
      creaturePrefab<Giraffe>({.index = 59, .name = "giraffe", .title = "Giraffe", .price = 35}),
  };
}

}  // namespace tussle
