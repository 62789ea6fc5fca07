/*
 * Lists the beasts as prefab rows, each joining a creature class to its index, name, title and
 * price. How a beast looks after itself in play is left to its class.
 */
#include "units/beasts/BeastPrefabs.h"

#include "units/beasts/CapeBuffalo.h"
#include "units/beasts/Giraffe.h"
#include "units/beasts/Gorgon.h"
#include "units/beasts/Hellhound.h"
#include "units/beasts/Hippo.h"
#include "units/beasts/Hydra.h"
#include "units/beasts/PolarBear.h"
#include "units/beasts/Rhino.h"
#include "units/beasts/SwarmBugHive.h"
#include "units/beasts/Tiger.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

// Builds a new table on each call. Rows are not sorted by index, but no index or name occurs
// twice, and a new row should keep to that.
PrefabTable beastPrefabs() {
  // A class may serve several rows: Rhino has two with their own titles and prices. The second and
  // third Hydra share title and price with the first and point to its index, 65, through skinOf,
  // so changing that index means changing all three rows. The hive is built by its own prefab
  // function instead of creaturePrefab.
  return {
      creaturePrefab<CapeBuffalo>({.index = 16, .name = "capeBuffalo", .title = "Cape Buffalo", .price = 15}),
      creaturePrefab<PolarBear>({.index = 2, .name = "polarBear", .title = "Polar Bear", .price = 15}),
      creaturePrefab<Rhino>({.index = 3, .name = "rhino", .title = "Rhino", .price = 40}),
      creaturePrefab<Rhino>({.index = 42, .name = "steelnoceros", .title = "Steelnoceros", .price = 50}),
      creaturePrefab<Tiger>({.index = 4, .name = "tiger", .title = "Tiger", .price = 10}),
      creaturePrefab<Hippo>({.index = 40, .name = "giantBabyHippo", .title = "Hippopotamus", .price = 22}),
      creaturePrefab<Hydra>({.index = 65, .name = "hydra", .title = "Three-Headed Hydra", .price = 200}),
      creaturePrefab<Hydra>({.index = 66, .name = "hydra2", .title = "Three-Headed Hydra", .price = 200, .skinOf = 65}),
      creaturePrefab<Hydra>({.index = 67, .name = "hydra3", .title = "Three-Headed Hydra", .price = 200, .skinOf = 65}),
      creaturePrefab<Hellhound>({.index = 82, .name = "hellhound", .title = "Hellhound", .price = 105}),
      creaturePrefab<Gorgon>({.index = 60, .name = "gorgon", .title = "Gorgon", .price = 60}),
      creaturePrefab<Giraffe>({.index = 59, .name = "giraffe", .title = "Giraffe", .price = 35}),
      SwarmBugHive::prefab({.index = 86, .name = "swarmHive", .title = "Swarm Bug Hive", .price = 0}),
  };
}

}  // namespace tussle
