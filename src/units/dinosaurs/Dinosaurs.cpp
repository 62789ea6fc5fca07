/*
 * Builds a table of three lines that share the TRex class: index 8 and its two skins, 55 and 56,
 * which point back to it.
 */
#include "units/dinosaurs/Dinosaurs.h"

#include "units/dinosaurs/TRex.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

PrefabTable dinosaurPrefabs() {
  return {
      creaturePrefab<TRex>({.index = 8, .name = "trex", .title = "T-Rex", .price = 165}),
      creaturePrefab<TRex>({.index = 55, .name = "trex2", .title = "T-Rex", .price = 165, .skinOf = 8}),
      creaturePrefab<TRex>({.index = 56, .name = "trex3", .title = "T-Rex", .price = 165, .skinOf = 8}),
  };
}

}  // namespace tussle
