/*
 * Builds the table that ties each unit's index, internal name, shown title and price to the class
 * that implements it. Each row goes through the creaturePrefab template, whose type argument picks
 * the class and whose braces hold the row's data. The function keeps no state: each call makes a
 * new table and returns it by value.
 */
#include "units/crawlers/CrawlerPrefabs.h"

#include "units/crawlers/flyers/Pteranodon.h"
#include "units/crawlers/flyers/Wyvern.h"
#include "units/crawlers/ground/BladeWorm.h"
#include "units/crawlers/ground/EmperorScorpion.h"
#include "units/crawlers/ground/GiantBulldogAnt.h"
#include "units/crawlers/ground/GiantStagBeetle.h"
#include "units/crawlers/ground/GreenAnaconda.h"
#include "units/crawlers/ground/SaberToothedSpider.h"
#include "units/crawlers/ground/Titanoboa.h"
#include "units/crawlers/monsters/DamnedOgre.h"
#include "units/crawlers/monsters/DevilsNightmare.h"
#include "units/crawlers/monsters/HydraNew.h"
#include "units/crawlers/monsters/MinotaurNew.h"
#include "units/crawlers/monsters/PrayingMantis.h"
#include "units/crawlers/quadrupeds/Elephant.h"
#include "units/crawlers/quadrupeds/WaterBuffalo.h"
#include "units/crawlers/quadrupeds/WildBoar.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

// A class may serve several rows: WildBoar stands behind index 6 at a price of 6 and index 17 at
// 120, and Elephant behind 1 at 70 and 41 at 170. Such rows differ in index, name, title and
// price, so the class alone doesn't tell which unit is meant.
PrefabTable crawlerPrefabs() {
  // Indices and names are unique within this table, and a new row must keep them so. Rows don't
  // run in index order: 41 comes before 36, and 108 is last, so a row's position says nothing
  // about its index. Rows that name no group keep the default one.
  return {
      // A beast to the player, whichever table its kin come from.
      creaturePrefab<Elephant>({.index = 1, .name = "elephant", .title = "Elephant", .price = 70, .group = "beasts"}),
      creaturePrefab<WaterBuffalo>(
          {.index = 5, .name = "waterBuffalo", .title = "Water Buffalo", .price = 5, .group = "beasts"}),
      creaturePrefab<WildBoar>({.index = 6, .name = "wildBoar", .title = "Wild Boar", .price = 6, .group = "beasts"}),
      creaturePrefab<WildBoar>(
          {.index = 17, .name = "explosiveWildBoar", .title = "Explosive Wild Boar", .price = 120, .group = "beasts"}),
      creaturePrefab<Elephant>(
          {.index = 41, .name = "missileElephant", .title = "Rocket Ellie", .price = 170, .group = "beasts"}),
      creaturePrefab<GreenAnaconda>({.index = 36, .name = "greenAnaconda", .title = "Green Anaconda", .price = 15}),
      creaturePrefab<Titanoboa>({.index = 37, .name = "titanoboa", .title = "Titanoboa", .price = 80}),
      creaturePrefab<BladeWorm>({.index = 43, .name = "bladeWorm", .title = "Blade Worm", .price = 20}),
      creaturePrefab<SaberToothedSpider>(
          {.index = 44, .name = "saberToothedSpider", .title = "Saber-toothed Spider", .price = 35}),
      creaturePrefab<GiantBulldogAnt>(
          {.index = 45, .name = "giantBulldogAnt", .title = "Giant Bulldog Ant", .price = 10}),
      creaturePrefab<GiantStagBeetle>(
          {.index = 46, .name = "giantStagBeetle", .title = "Giant Stag Beetle", .price = 50}),
      creaturePrefab<EmperorScorpion>(
          {.index = 47, .name = "emperorScorpion", .title = "Emperor Scorpion", .price = 45}),
      creaturePrefab<Wyvern>({.index = 68, .name = "wyvern", .title = "Wyvern", .price = 70}),
      creaturePrefab<Pteranodon>({.index = 81, .name = "pteranodon", .title = "Pteranodon", .price = 16}),
      creaturePrefab<DamnedOgre>({.index = 107, .name = "damnedOgre", .title = "Damned Ogre", .price = 130}),
      creaturePrefab<DevilsNightmare>(
          {.index = 110, .name = "devilsNightmare", .title = "Devil's Nightmare", .price = 240}),
      creaturePrefab<HydraNew>({.index = 109, .name = "hydraNew", .title = "Hydra", .price = 200}),
      creaturePrefab<MinotaurNew>({.index = 111, .name = "minotaurNew", .title = "Axe Minotaur", .price = 120}),
      creaturePrefab<PrayingMantis>({.index = 108, .name = "prayingMantis", .title = "Praying Mantis", .price = 140}),
  };
}

}  // namespace tussle
