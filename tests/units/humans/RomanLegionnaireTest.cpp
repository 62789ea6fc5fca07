/*
 * Follows single legionnaires through a spear throw and sword cuts, death in mid-throw, loss of
 * the shield, a forced run, and a fall. The tests share a fixture that owns the arena and places
 * the soldier at its origin. Most then start the battle and step time until a condition holds.
 */
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/hand/DetachablePieces.h"
#include "weapons/projectiles/SpearAsProjectile.h"

namespace tussle {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an arena of its own.
class Legionnaire : public testing::Test {
protected:
  // The cast gives the tests access to armsAnimator. Cast as a reference, a unit of another type
  // throws instead of yielding null.
  Ref<RagdollAnimal> enlist(const UnitSettings& settings = {}) {
    return dynamic_cast<RagdollAnimal&>(arena.place(kLegionnaire, {}, 0, settings));
  }
  // The search starts at the scene's root, so it finds a flying spear whether or not it hangs
  // under the soldier.
  bool spearFlies() { return arena.scene().root().findInChildren<SpearAsProjectile>() != nullptr; }

  lab::Arena arena;
};

TEST_F(Legionnaire, ThrowsOneSpearAndThenCutsAllByHisMultiplier) {
  enlist({.damageMultiplier = 2});
  const Ref<IDamageTakerProcessor> dummy =
      arena.placeDummy({0, 0, 12}, {.team = 2, .healthMultiplier = 10, .scale = 1.5f}).damageProcessorScript;
  arena.startBattle();
  std::vector<float> blows;
  float health = dummy->health;
  arena.runUntil(
      [&] {
        // std::exchange returns the old health and stores the new one, so the difference is this
        // blow alone. A fall from 1000 to 910 records 90, and the next blow is measured from 910.
        if (dummy->health < health) blows.push_back(std::exchange(health, dummy->health) - dummy->health);
        return blows.size() == 3;
      },
      40);
  EXPECT_THAT(blows, testing::ElementsAre(90, 44, 44));
}

TEST_F(Legionnaire, KilledAsHeThrowsHeLaunchesNothingAndDropsAllHeHolds) {
  const Ref<RagdollAnimal> soldier = enlist();
  const Ref<Object> corpse = soldier->object();
  arena.placeDummy({0, 0, 12});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return soldier->armsAnimator->isPlaying("ArmThrowSpear"); }, 5));
  soldier->kill();
  // Here the wait has to run out: the spear is watched for during the full time, and seeing one
  // fails the test.
  EXPECT_FALSE(arena.runUntil([&] { return spearFlies(); }, 5));

  EXPECT_EQ(soldier->aliveCount(), 0);
  EXPECT_LT(soldier->getAnimalMass(), 4);
  const std::vector<MiscWeapon*> dropped = corpse->findAllInChildren<MiscWeapon>();
  EXPECT_EQ(dropped.size(), 3u);
  // Each piece must lie between -0.3 and 0.5 in height, which means on or close to the ground.
  for (const MiscWeapon* piece : dropped) EXPECT_NEAR(piece->position().y, 0.1f, 0.4f) << piece->object().name;
}

TEST_F(Legionnaire, LosesHisShieldOnlyWhenBadlyHurt) {
  const Ref<RagdollAnimal> soldier = enlist();
  const Ref<Shield> shield = soldier->object().findInChildren<Shield>();
  arena.run(1);
  for (const bool keepsIt : {true, false}) {
    // The damage adds up over both rounds: after 90 he must still have the shield, after 180 he
    // must not.
    for (int hit = 0; hit < 90; ++hit) soldier->damageProcessorScript->processDamageExtra(1);
    arena.run(0.1f);
    EXPECT_EQ(static_cast<bool>(shield), keepsIt);
  }
}

TEST_F(Legionnaire, IgnoresEnemiesUnderOrdersAndFightsOnArrival) {
  const Ref<RagdollAnimal> soldier = enlist();
  arena.placeDummy({0, 0, 30});
  arena.startBattle();
  const Vec3 destination{12, 0, 0};
  soldier->forceAnimalToRunToDestination(destination);
  ASSERT_TRUE(arena.runUntil([&] { return soldier->mode == AIMode::FIGHT; }, 20));
  // The position is read at the step in which he turns to FIGHT, so turning to the dummy on the
  // way would leave him too far from his goal.
  EXPECT_TRUE(isNear(horizontal(soldier->getHeightReferencePos()), destination, 0.6f));
}

TEST_F(Legionnaire, WandersWhenHeHuntsAndAFallFromAHeightKillsHim) {
  const Ref<RagdollAnimal> hunter = enlist();
  // He starts 12 up and 30 to the side, clear of the hunter, and on the same default team, so the
  // hunter has no enemy to walk towards.
  const Ref<IAnimal> dropped = arena.place(kLegionnaire, {30, 12, 0});
  arena.startBattle();
  EXPECT_TRUE(arena.runUntil([&] { return length(horizontal(hunter->getHeightReferencePos())) > 4; }, 15));
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace tussle
