#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/crawlers/quadrupeds/WildBoar.h"
#include "weapons/explosives/Mine.h"

namespace tussle {
namespace {

constexpr int kWildBoar = 6;
constexpr int kExplosiveWildBoar = 17;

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
        butts += isButting && (!wasButting || time < lastTime);
        wasButting = isButting;
        lastTime = time;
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
  EXPECT_TRUE(!enemy || damageTo(*enemy) > 0);
}

TEST(WildBoar, NeitherItsRunNorItsFallSetsItsMineOff) {
  lab::Arena arena;
  auto& boar = dynamic_cast<WildBoar&>(arena.place(kExplosiveWildBoar, {}));
  arena.placeDummy({0, 0, 80});
  arena.startBattle();
  arena.run(2);
  ASSERT_TRUE(boar.mine && boar.mine->isActivated());
  boar.chestRigidBody->addForce({4000, 0, 0});
  arena.run(5);
  EXPECT_TRUE(boar.mine);
}

}  // namespace
}  // namespace tussle
