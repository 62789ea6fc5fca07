// Short runs of the lab's endurance commands. Whatever they find is a logged fault, which fails the test.

#include "engine/physics/Physics.h"
#include "lab/endurance/Memory.h"
#include "lab/endurance/RandomBattle.h"
#include "lab/endurance/RandomPlayer.h"
#include "shell/menus/SceneChange.h"
#include "support/TestSupport.h"

namespace tussle::lab {
namespace {

TEST(Endurance, RandomBattlesLoseNobody) {
  Coverage coverage;
  float damage = 0;
  for (const int seed : {1, 2, 3}) damage += fightRandomBattle(seed, 8, coverage).damage[0];
  EXPECT_GT(damage, 0);
  EXPECT_GT(coverage.templates.size(), 15u);
}

TEST(Endurance, ARandomPlayerBreaksNothing) {
  const PlayReport report = playAtRandom({.seed = 1, .seconds = 120});
  EXPECT_TRUE(report.scenes.contains(kSandboxScene));
}

TEST(Endurance, MemoryStaysFlatOverBattlesInARow) {
  // On one physics thread: each thread's search lists keep the room of their largest search, and with a core count's
  // worth of them the peaks that each meets read as growth. The first half is the warm-up: with every unit type and
  // part in each battle, the caches that units fill as they first do what they do are full after some 25 battles.
  setPhysicsThreads(1);
  const MemoryCurve curve = memoryOverBattles(64, 2, 1);
  setPhysicsThreads(0);
  EXPECT_TRUE(curve.isFlat()) << testing::PrintToString(curve.samples);
}

TEST(Endurance, MemoryStaysFlatWhileSpawnersRun) {
  // On one physics thread: the allocator keeps freed blocks for each thread that frees them, and only the main
  // thread's are filled before a sample. Twenty rounds, so that a quarter holds five: the spears that the legionnaires
  // left in the ground added 10 KB over them.
  setPhysicsThreads(1);
  const MemoryCurve curve = memoryOverSpawning(600, 1, {33, 18, 8});
  setPhysicsThreads(0);
  EXPECT_TRUE(curve.isFlat()) << testing::PrintToString(curve.samples);
}

}  // namespace
}  // namespace tussle::lab
