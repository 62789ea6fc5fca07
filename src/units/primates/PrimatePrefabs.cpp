#include "units/primates/PrimatePrefabs.h"

#include "units/framework/kit/CreatureKit.h"
#include "units/primates/BerserkerGorilla.h"
#include "units/primates/KingKhung.h"
#include "units/primates/KnockoutArtistGorilla.h"

namespace tussle {

PrefabTable primatePrefabs() {
  return {
      creaturePrefab<BerserkerGorilla>(
          {.index = 12, .name = "berserkerGorilla", .title = "Berserker Gorilla", .price = 8}),
      creaturePrefab<KingKhung>({.index = 13, .name = "kingKhung", .title = "King Khung", .price = 40}),
      creaturePrefab<KnockoutArtistGorilla>(
          {.index = 14, .name = "knockoutGorilla", .title = "Knockout Artist Gorilla", .price = 20}),
  };
}

}  // namespace tussle
