#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/humans/CowardColeNew.h"

namespace tussle {
namespace {

using Fight = CowardColeNew::Fight;

TEST(Coward, BacksAwayFromAnEnemyRunsOnceItIsNearAndForgetsItFarOff) {
  lab::Arena arena;
  const Ref<IAnimal> cole = arena.place(kCowardCole, {});
  const Ref<IAnimal> enemy = arena.placeDummy({0, 0, 11});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(cole, Fight::BackAway); }, 5));
  ASSERT_TRUE(arena.runUntil([&] { return isIn(cole, Fight::Flee); }, 5));
  ASSERT_TRUE(arena.runUntil([&] { return cole->mode != AIMode::FIGHT; }, 20));
  EXPECT_GT(distance(cole->getHeightReferencePos(), enemy->getHeightReferencePos()), 20);
  EXPECT_EQ(damageTo(*enemy), 0);
}

}  // namespace
}  // namespace tussle
