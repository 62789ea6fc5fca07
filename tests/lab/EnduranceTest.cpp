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
  // On one physics thread: each thread's buffers fill to their largest over many battles, and with a core count's
  // worth of them that reads as growth here. The heap swings by some 100 KB from one battle to the next, and the
  // early battles still fill caches as units first do what they do, so each quarter of the curve needs 24 battles for
  // its lowest point to settle: with a swarm's twelve bugs and a hussar's horse in every battle, the heap swings by
  // some 1 MB from one battle to the next, and 64 battles read as 70 KB of late growth, 96 as 36 KB.
  setPhysicsThreads(1);
  const MemoryCurve curve = memoryOverBattles(96, 2, 1);
  setPhysicsThreads(0);
  EXPECT_TRUE(curve.isFlat()) << testing::PrintToString(curve.samples);
}

TEST(Endurance, MemoryStaysFlatWhileSpawnersRun) {
  const MemoryCurve curve = memoryOverSpawning(120, 1, {33, 18, 8});
  EXPECT_TRUE(curve.isFlat()) << testing::PrintToString(curve.samples);
}

}  // namespace
}  // namespace tussle::lab
