/*
 * Ties primate classes to the index, name, title and price under which they are offered, one
 * creaturePrefab call to an entry, and hands the whole list back as a table for the caller to
 * keep.
 */
#include "units/primates/PrimatePrefabs.h"

#include "units/framework/kit/CreatureKit.h"
#include "units/primates/BerserkerGorilla.h"
#include "units/primates/FlailGorilla.h"
#include "units/primates/GhorHammer.h"
#include "units/primates/GoroTheGiant.h"
#include "units/primates/KingKhung.h"
#include "units/primates/KnockoutArtistGorilla.h"
#include "units/primates/Minotaur.h"
#include "units/primates/PoojectileGorilla.h"
#include "units/primates/Scimitarilla.h"
#include "units/primates/Werewolf.h"
#include "units/primates/Wolverilla.h"

namespace tussle {

// The indices are written out by hand and have gaps: they run from 12 to 15, then from 50 to 54,
// then 61 and 64. An entry's place in the list therefore says nothing about its index, and a new
// entry can go anywhere as long as its index is not taken. The names are also set apart from the
// classes, as with "goro" for GoroTheGiant, so renaming a class leaves its entry's name alone.
PrefabTable primatePrefabs() {
  return {
      creaturePrefab<BerserkerGorilla>(
          {.index = 12, .name = "berserkerGorilla", .title = "Berserker Gorilla", .price = 8}),
      creaturePrefab<KingKhung>({.index = 13, .name = "kingKhung", .title = "King Khung", .price = 40}),
      creaturePrefab<KnockoutArtistGorilla>(
          {.index = 14, .name = "knockoutGorilla", .title = "Knockout Artist Gorilla", .price = 20}),
      creaturePrefab<PoojectileGorilla>(
          {.index = 15, .name = "poojectileGorilla", .title = "Poojectile Gorilla", .price = 6}),
      creaturePrefab<FlailGorilla>({.index = 50, .name = "flailGorilla", .title = "Flail Gorilla", .price = 60}),
      creaturePrefab<Scimitarilla>({.index = 51, .name = "scimitarilla", .title = "Scimitarilla", .price = 60}),
      creaturePrefab<Wolverilla>({.index = 52, .name = "wolverilla", .title = "Wolverilla", .price = 35}),
      creaturePrefab<GhorHammer>({.index = 53, .name = "ghorHammer", .title = "GhorHammer", .price = 140}),
      creaturePrefab<GoroTheGiant>({.index = 54, .name = "goro", .title = "Goro the Giant", .price = 180}),
      creaturePrefab<Werewolf>({.index = 61, .name = "werewolf", .title = "Werewolf", .price = 40}),
      creaturePrefab<Minotaur>({.index = 64, .name = "minotaur", .title = "Minotaur", .price = 42}),
  };
}

}  // namespace tussle
