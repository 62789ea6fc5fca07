/*
 * Puts one coward at a time into an arena with a dummy enemy and steps the battle until an
 * expected state shows, then checks distance and damage. The newer coward may only retreat. Of the
 * two old ones, one brawls and the other escapes, and the last test sends the old brawler to a
 * point at three sizes.
 */
#include "lab/units/Arena.h"
#include "shell/Util.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/humans/CowardCole.h"
#include "units/humans/CowardColeNew.h"

namespace tussle {
namespace {

using Fight = CowardColeNew::Fight;

TEST(Coward, BacksAwayFromAnEnemyRunsOnceItIsNearAndForgetsItFarOff) {
  lab::Arena arena;
  const Ref<IAnimal> cole = arena.place(kCowardCole, {});
  const Ref<IAnimal> enemy = arena.placeDummy({0, 0, 11});
  arena.startBattle();
  // Each wait carries on from where the last one stopped, so the three together fix an order: back
  // away, flee, then leave FIGHT.
  ASSERT_TRUE(arena.runUntil([&] { return isIn(cole, Fight::BackAway); }, 5));
  ASSERT_TRUE(arena.runUntil([&] { return isIn(cole, Fight::Flee); }, 5));
  ASSERT_TRUE(arena.runUntil([&] { return cole->mode != AIMode::FIGHT; }, 20));
  EXPECT_GT(distance(cole->getHeightReferencePos(), enemy->getHeightReferencePos()), 20);
  EXPECT_EQ(damageTo(*enemy), 0);
}

TEST(Coward, TheOldBrawlerPunchesAndTheOldRunawayRunsFarOffAndForgetsHisEnemy) {
  {
    lab::Arena arena;
    const Ref<IAnimal> brawler = arena.place(kOldColeBrawler, {});
    const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 8}, {.team = 2, .healthMultiplier = 50});
    arena.startBattle();
    ASSERT_TRUE(arena.runUntil([&] { return isIn(brawler, CowardCole::Fight::Brawl); }, 5));
    EXPECT_TRUE(arena.runUntil([&] { return damageTo(*dummy) > 0; }, 20));
  }
  lab::Arena arena;
  const Ref<IAnimal> runaway = arena.place(kOldColeRunaway, {});
  const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 8});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return runaway->mode == AIMode::ESCAPE; }, 5));
  // The dummy still stands here, as the next check reads its position. What goes empty is the
  // runaway's own closestEnemy.
  ASSERT_TRUE(arena.runUntil([&] { return !runaway->enemySearcher->closestEnemy; }, 30));
  EXPECT_GT(Util::getDistance2D(runaway->enemySearcher->position(), dummy->getHeightReferencePos()), 25);
  EXPECT_EQ(damageTo(*dummy), 0);
}

/// His stride is made for the rate he walks at: played faster, it pushed a half-sized coward backwards.
TEST(Coward, TheOldCowardWalksWhereHeIsSentAtEverySize) {
  for (const float scale : {0.5f, 1.0f, 2.0f}) {
    lab::Arena arena;
    const Ref<IAnimal> cole = arena.place(kOldColeBrawler, {}, 0, {.scale = scale});
    arena.startBattle();
    const Vec3 destination{0, 0, -20};
    cole->forceAnimalToWalkToDestination(destination);
    // The arrival radius grows with his size: 1.5, 2 and 3 for the scales 0.5, 1 and 2.
    EXPECT_TRUE(
        arena.runUntil([&] { return Util::getDistance2D(cole->getHeightReferencePos(), destination) < 1 + scale; }, 60))
        << scale;
  }
}

}  // namespace
}  // namespace tussle
