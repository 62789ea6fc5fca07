/*
 * Builds the table that ties each creature class to the data it is offered under: an index, a
 * name, a title and a price. The class is the template argument, so its full definition has to be
 * included here, and a new animal needs both an include and a line in the table. Several lines may
 * use one class; they then fight alike and differ in index and name. Such lines carry skinOf,
 * which holds the index of the line they are a variant of.
 */
#include "units/dinosaurs/DinosaurPrefabs.h"

#include "units/dinosaurs/Allosaurus.h"
#include "units/dinosaurs/Ankylosaurus.h"
#include "units/dinosaurs/Brachiosaurus.h"
#include "units/dinosaurs/Carnotaurus.h"
#include "units/dinosaurs/Cryolophosaurus.h"
#include "units/dinosaurs/Deinonychus.h"
#include "units/dinosaurs/KomodoDragon.h"
#include "units/dinosaurs/Machimosaurus.h"
#include "units/dinosaurs/Pachycephalosaurus.h"
#include "units/dinosaurs/Parasaurolophus.h"
#include "units/dinosaurs/Purussaurus.h"
#include "units/dinosaurs/SaltwaterCrocodile.h"
#include "units/dinosaurs/Spinosaurus.h"
#include "units/dinosaurs/Stegosaurus.h"
#include "units/dinosaurs/TRex.h"
#include "units/dinosaurs/Therizinosaurus.h"
#include "units/dinosaurs/Triceratops.h"
#include "units/dinosaurs/Velociraptor.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

// The indices are unique but neither sorted nor grouped, so a new line needs a number that is not
// yet taken, wherever it is put. A variant repeats the title and price of its base: 74 and 75 both
// point to 49 and cost 150 like it. A line that is no variant leaves skinOf out, and it keeps its
// default. Designated initializers must follow the order in which the members are declared, so
// index, name, title, price and skinOf cannot be swapped around without breaking the build.
PrefabTable dinosaurPrefabs() {
  return {
      creaturePrefab<TRex>({.index = 8, .name = "trex", .title = "T-Rex", .price = 165}),
      creaturePrefab<TRex>({.index = 55, .name = "trex2", .title = "T-Rex", .price = 165, .skinOf = 8}),
      creaturePrefab<TRex>({.index = 56, .name = "trex3", .title = "T-Rex", .price = 165, .skinOf = 8}),
      creaturePrefab<Spinosaurus>({.index = 49, .name = "spinosaurus", .title = "Spinosaurus", .price = 150}),
      creaturePrefab<Spinosaurus>(
          {.index = 74, .name = "spinosaurus2", .title = "Spinosaurus", .price = 150, .skinOf = 49}),
      creaturePrefab<Spinosaurus>(
          {.index = 75, .name = "spinosaurus3", .title = "Spinosaurus", .price = 150, .skinOf = 49}),
      creaturePrefab<Triceratops>({.index = 9, .name = "triceratops", .title = "Triceratops", .price = 100}),
      creaturePrefab<Triceratops>(
          {.index = 57, .name = "triceratops2", .title = "Triceratops", .price = 100, .skinOf = 9}),
      creaturePrefab<Triceratops>(
          {.index = 58, .name = "triceratops3", .title = "Triceratops", .price = 100, .skinOf = 9}),
      creaturePrefab<Parasaurolophus>(
          {.index = 20, .name = "parasaurolophus", .title = "Parasaurolophus", .price = 40}),
      creaturePrefab<Therizinosaurus>(
          {.index = 24, .name = "therizinosaurus", .title = "Therizinosaurus", .price = 110}),
      creaturePrefab<Allosaurus>({.index = 22, .name = "allosaurus", .title = "Allosaurus", .price = 80}),
      creaturePrefab<Carnotaurus>({.index = 23, .name = "carnotaurus", .title = "Carnotaurus", .price = 50}),
      creaturePrefab<Cryolophosaurus>({.index = 7, .name = "cryolophosaurus", .title = "Cryolophosaurus", .price = 32}),
      creaturePrefab<Ankylosaurus>({.index = 21, .name = "ankylosaurus", .title = "Ankylosaurus", .price = 70}),
      creaturePrefab<Stegosaurus>({.index = 48, .name = "stegosaurus", .title = "Stegosaurus", .price = 80}),
      creaturePrefab<Pachycephalosaurus>(
          {.index = 25, .name = "pachycephalosaurus", .title = "Pachycephalosaurus", .price = 12}),
      creaturePrefab<Velociraptor>({.index = 18, .name = "velociraptor", .title = "Velociraptor", .price = 7}),
      creaturePrefab<Deinonychus>({.index = 19, .name = "deinonychus", .title = "Deinonychus", .price = 16}),
      creaturePrefab<SaltwaterCrocodile>(
          {.index = 38, .name = "saltwaterCrocodile", .title = "Saltwater Crocodile", .price = 22}),
      creaturePrefab<Machimosaurus>({.index = 39, .name = "machimosaurus", .title = "Machimosaurus", .price = 100}),
      creaturePrefab<Purussaurus>({.index = 83, .name = "purussaurus", .title = "Purussaurus", .price = 140}),
      creaturePrefab<KomodoDragon>({.index = 84, .name = "komodoDragon", .title = "Komodo Dragon", .price = 25}),
      creaturePrefab<Brachiosaurus>({.index = 73, .name = "brachiosaurus", .title = "Brachiosaurus", .price = 190}),
  };
}

}  // namespace tussle
