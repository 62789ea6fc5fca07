#include "units/primates/PrimatePrefabs.h"

#include "units/framework/kit/CreatureKit.h"
#include "units/primates/KingKhung.h"

namespace tussle {

PrefabTable primatePrefabs() {
  return {
      creaturePrefab<KingKhung>({.index = 13, .name = "kingKhung", .title = "King Khung", .price = 40}),
  };
}

}  // namespace tussle
