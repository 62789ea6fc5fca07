#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/weapons/IWeapon.h"
#include "units/humans/LavaGolemn.h"
#include "weapons/mounted/LavaGolemRoller.h"

namespace tussle {
namespace {

using Golem = LavaGolemn::Fight;

TEST(LavaGolem, RollsPunchesAndSmothersThenBurstsIntoLooseStonesThatSleep) {
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kLavaGolem), "33x13"}), 1);
  const Ref<Object> body = (*std::ranges::find_if(IAnimal::animalRegister, [](const Ref<IAnimal>& unit) {
                             return unit->getPrefabIndex() == kLavaGolem;
                           }))->object();
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  const std::set<int>& states = report.fightStates.at(kLavaGolem);
  EXPECT_THAT(states, testing::IsSupersetOf({static_cast<int>(Golem::Enter), static_cast<int>(Golem::Approach),
                                             static_cast<int>(Golem::CloseRange), static_cast<int>(Golem::Smother),
                                             static_cast<int>(Golem::Curl)}));
  EXPECT_THAT(states, testing::Contains(testing::AllOf(testing::Ge(static_cast<int>(Golem::Punch1)),
                                                       testing::Le(static_cast<int>(Golem::Punch5)))));
  EXPECT_GT(report.damage[0], 0);

  for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
    animal->kill();
  }
  battle.scene().runFor(20);
  EXPECT_EQ(body->findAllInChildren<MiscWeapon>().size(), 15u) << "each of its bodies is a loose stone";
  EXPECT_EQ(physicsCounts().awakeBodies, 0);
}

TEST(LavaGolem, ItsRollHurtsAnAllyInItsWayOnce) {
  lab::Arena arena;
  const Ref<IAnimal> golem = arena.place(kLavaGolem, {});
  const Ref<IAnimal> ally = arena.placeDummy({0, 0, 3.5f}, {.team = 1, .healthMultiplier = 50});
  arena.placeDummy({0.5f, 0, 6}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(golem, Golem::Curl); }, 10));
  arena.run(LavaGolemRoller::kRollTime + 0.5f);
  const float rollDamage = golem->object().findInChildren<LavaGolemRoller>()->damage;
  EXPECT_EQ(damageTo(*ally), rollDamage) << "an ally in the way, hit once by the whole roll";
}

}  // namespace
}  // namespace tussle
