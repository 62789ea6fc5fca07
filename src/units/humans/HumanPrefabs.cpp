/*
 * Builds the table that ties each human unit's index, name, title and price to the code that
 * builds it. Most rows go through creaturePrefab with the unit's class as the template argument,
 * and some add a second name or a setup function that changes the built unit. The hussar has a
 * builder of his own, because his template holds two units, the rider and his horse, joined by a
 * breakable seat.
 */
#include "units/humans/HumanPrefabs.h"

#include "units/framework/kit/CreatureKit.h"
#include "units/humans/AngryJoe.h"
#include "units/humans/ArchieTheArcher.h"
#include "units/humans/BoldBilly.h"
#include "units/humans/CommandoBo.h"
#include "units/humans/CowardCole.h"
#include "units/humans/CowardColeNew.h"
#include "units/humans/CrixusTheGaul.h"
#include "units/humans/CrossbowAneko.h"
#include "units/humans/Demon.h"
#include "units/humans/HillGiant.h"
#include "units/humans/Hoplite.h"
#include "units/humans/Hussar.h"
#include "units/humans/LavaGolemn.h"
#include "units/humans/MantisZombie.h"
#include "units/humans/RockyRocket.h"
#include "units/humans/RomanLegionnaire.h"
#include "units/humans/SkeletonWarrior.h"
#include "units/humans/SlowMo.h"
#include "units/humans/SuicideSue.h"
#include "units/humans/TeutonicKnight.h"

namespace tussle {

// The table is put together anew at each call, and its rows are not sorted by index.
PrefabTable humanPrefabs() {
  // Indices and names are unique here, but titles are not: three rows are titled Coward Cole and
  // three Hill Giant, so a title cannot identify a unit. The `skinOf` of rows 77 and 78 refers to
  // the index of the plain hill giant, 72, and has to change with it. The two CowardCole rows
  // share one class and differ in the string after the entry; the row named cowardCole takes
  // "cowardColeFighter" and sets `fighter`, while cowardCole2 takes "cowardCole".
  return {
      creaturePrefab<RomanLegionnaire>({.index = 33, .name = "romanus", .title = "Roman Legionnaire", .price = 10}),
      creaturePrefab<TeutonicKnight>({.index = 62, .name = "teutonicKnight", .title = "Teutonic Knight", .price = 12}),
      creaturePrefab<AngryJoe>({.index = 27, .name = "angryJoe", .title = "Angry Joe", .price = 8}),
      creaturePrefab<ArchieTheArcher>(
          {.index = 29, .name = "archieTheArcher", .title = "Archie the Archer", .price = 10}),
      creaturePrefab<BoldBilly>({.index = 31, .name = "boldBilly", .title = "Bold Billy", .price = 3.5f}),
      creaturePrefab<CowardCole>({.index = 10, .name = "cowardCole", .title = "Coward Cole", .price = 4},
                                 "cowardColeFighter", [](CowardCole& cole) { cole.fighter = true; }),
      creaturePrefab<CowardCole>({.index = 11, .name = "cowardCole2", .title = "Coward Cole", .price = 1},
                                 "cowardCole"),
      creaturePrefab<CowardColeNew>({.index = 30, .name = "cowardColeNew", .title = "Coward Cole", .price = 0.5f}),
      creaturePrefab<CrossbowAneko>({.index = 32, .name = "crossbowAneko", .title = "Crossbow Aneko", .price = 25}),
      creaturePrefab<SlowMo>({.index = 28, .name = "slowMo", .title = "Slow Mo", .price = 20}),
      creaturePrefab<RockyRocket>({.index = 34, .name = "rockyRocket", .title = "Rocky Rocket", .price = 100}),
      creaturePrefab<CrixusTheGaul>({.index = 63, .name = "crixusTheGaul", .title = "Crixus the Gaul", .price = 9}),
      creaturePrefab<SkeletonWarrior>(
          {.index = 79, .name = "skeletonWarrior", .title = "Skeleton Warrior", .price = 22}),
      creaturePrefab<Hoplite>({.index = 70, .name = "hoplite", .title = "Hoplite", .price = 14}),
      hussarPrefab({.index = 69, .name = "hussar", .title = "Hussar", .price = 20}),
      creaturePrefab<CommandoBo>({.index = 35, .name = "commandoBo", .title = "Commando Bo", .price = 35}),
      creaturePrefab<SuicideSue>({.index = 26, .name = "suicideSue", .title = "Suicide Sue", .price = 30}),
      creaturePrefab<LavaGolemn>({.index = 85, .name = "lavaGolem", .title = "Lava Golem", .price = 130}),
      creaturePrefab<Demon>({.index = 76, .name = "demon", .title = "Demon", .price = 150}),
      creaturePrefab<HillGiant>({.index = 72, .name = "hillGiant", .title = "Hill Giant", .price = 65}),
      creaturePrefab<HillGiant>(
          {.index = 77, .name = "hillGiantVorlan", .title = "Hill Giant", .price = 65, .skinOf = 72}),
      creaturePrefab<HillGiant>(
          {.index = 78, .name = "hillGiantTessik", .title = "Hill Giant", .price = 65, .skinOf = 72}),
      creaturePrefab<MantisZombie>({.index = 80, .name = "mantisZombie", .title = "Saber Ghoul", .price = 40}),
  };
}

}  // namespace tussle
