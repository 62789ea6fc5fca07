/*
 * Plays short staged fights with boars and an elephant and checks how often they attack and what
 * sets their weapons off. The tests place their units, start the battle, and then read the
 * animator, mine or launcher directly as the arena runs. Opponents that must not act have their AI
 * turned off once the battle has started.
 */
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/crawlers/quadrupeds/Elephant.h"
#include "units/crawlers/quadrupeds/WildBoar.h"
#include "weapons/explosives/Mine.h"
#include "weapons/mounted/MissileLauncher.h"

namespace tussle {
namespace {

constexpr int kWildBoar = 6;
constexpr int kExplosiveWildBoar = 17;
constexpr int kMissileElephant = 41;

TEST(WildBoar, ButtsAgainAsSoonAsItsLastButtEnds) {
  lab::Arena arena;
  auto& boar = dynamic_cast<RagdollAnimal&>(arena.place(kWildBoar, {}));
  IAnimal& victim = arena.place(kKingKhung, {0, 0, 6}, 180, {.team = 2, .healthMultiplier = 100});
  arena.startBattle();
  victim.turnOffAI();
  constexpr std::string_view kButt = "HeadAttack";
  int butts = 0;
  float lastTime = 0;
  bool wasButting = false;
  arena.runUntil(
      [&] {
        const bool isButting = boar.headAnimator->isPlaying(kButt);
        const float time = boar.headAnimator->normalizedTime();
        // Counts a butt when the clip starts or when its time jumps back, as from 0.95 to 0.02,
        // because butts that follow without a gap never leave the clip.
        butts += isButting && (!wasButting || time < lastTime);
        wasButting = isButting;
        lastTime = time;
        // Never true, so the count covers the full twenty seconds.
        return false;
      },
      20);
  // A butt lasts about half a second.
  EXPECT_GT(butts, 12);
}

TEST(WildBoar, ItsMineIsLiveOnlyInBattleAndGoesOffOnAnEnemyAlone) {
  lab::Arena arena;
  auto& boar = dynamic_cast<WildBoar&>(arena.place(kExplosiveWildBoar, {}));
  const Ref<IAnimal> enemy = arena.place(kLegionnaire, {0, 0, 0.9f}, 180, {.team = 2});
  arena.run(2);
  ASSERT_TRUE(boar.mine) << "it went off in the editor";
  EXPECT_FALSE(boar.mine->isActivated());

  arena.startBattle();
  enemy->turnOffAI();
  EXPECT_TRUE(arena.runUntil([&] { return !boar.mine; }, 10));
  arena.run(0.5f);
  // The blast may remove the soldier altogether, so a missing enemy passes as hurt.
  EXPECT_TRUE(!enemy || damageTo(*enemy) > 0);
}

TEST(WildBoar, NeitherItsPackNorItsOwnFallSetsItsMineOff) {
  lab::Arena arena;
  auto& boar = dynamic_cast<WildBoar&>(arena.place(kExplosiveWildBoar, {}));
  // Shoulder to shoulder, and nose to tail.
  const auto& beside = dynamic_cast<WildBoar&>(arena.place(kExplosiveWildBoar, {0.42f, 0, 0}));
  const auto& behind = dynamic_cast<WildBoar&>(arena.place(kExplosiveWildBoar, {0, 0, -1.1f}));
  arena.placeDummy({0, 0, 80});
  arena.startBattle();
  arena.run(2);
  // A mine that was not live would survive the push whatever happened, so it has to be activated
  // first.
  ASSERT_TRUE(boar.mine && boar.mine->isActivated());
  boar.chestRigidBody->addForce({4000, 0, 0});
  arena.run(5);
  EXPECT_TRUE(boar.mine && beside.mine && behind.mine);
}

TEST(Elephant, TheArmedOneFiresEveryTwoSecondsAtAnEnemyWithin30MetresAndItsMissilesHurt) {
  lab::Arena arena;
  auto& elephant = dynamic_cast<Elephant&>(arena.place(kMissileElephant, {}, 0, {.damageMultiplier = 2}));
  IAnimal& victim = arena.place(kLegionnaire, {0, 0, 24}, 180, {.team = 2, .healthMultiplier = 100});
  arena.startBattle();
  victim.turnOffAI();
  ASSERT_TRUE(elephant.missileLauncher);
  EXPECT_EQ(elephant.missileLauncher->damageMultiplier, 2) << "the unit's multiplier is set on it, not multiplied";
  arena.run(7);
  const int shots = elephant.missileLauncher->shots();
  EXPECT_GE(shots, 2);
  // One shot every two seconds makes about three in seven seconds, and the bounds allow one either
  // way.
  EXPECT_LE(shots, 4);
  EXPECT_GT(damageTo(victim), 0);
}

}  // namespace
}  // namespace tussle
