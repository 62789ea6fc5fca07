#include "creations/templates/Packing.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/props/AnimalStats.h"
#include "units/humans/Horse.h"
#include "units/humans/Hussar.h"

namespace tussle {
namespace {

using Riding = Hussar::Riding;

Hussar& hussarOf(IAnimal& unit) {
  return dynamic_cast<Hussar&>(unit);
}

RigidBody& riderBody(const Hussar& hussar, std::string_view name) {
  for (RigidBody* body : hussar.object().findAllInChildren<RigidBody>()) {
    if (body->object().name == name) return *body;
  }
  throw std::runtime_error(fmt::format("the rider has no {}", name));
}

float fastestRiderBody(const Hussar& hussar) {
  float fastest = 0;
  for (const RigidBody* body : hussar.object().findAllInChildren<RigidBody>()) {
    fastest = std::max(fastest, length(body->velocity()));
  }
  return fastest;
}

// The horse comes with him: it weighs what it should, although nobody placed it, and a map or a template knows only
// him.
TEST(Hussar, RidesAHorseOfHisOwnThatWeighsItselfAndIsSavedWithHim) {
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.run(0.5f);
  const Ref<Horse> horse = hussar.horse();
  ASSERT_TRUE(horse);
  EXPECT_TRUE(hussar.isMounted());
  EXPECT_FALSE(hussar.animalStats->object().isActive()) << "the horse's bar stands for both";
  EXPECT_EQ(horse->getPrefabIndex(), 0);
  EXPECT_EQ(horse->getTeam(), hussar.getTeam());
  EXPECT_GT(horse->getAnimalMass(), 4 * hussar.getAnimalMass()) << "a predator must not take it for light prey";
  ASSERT_EQ(IAnimal::animalRegister.size(), 2u);
  const std::optional<WeaponisedAnimalPrefab> packed = packCustomUnit();
  ASSERT_TRUE(packed) << "a lone hussar is one unit to save";
  EXPECT_EQ(packed->animalRecord.unitPrefabIndex, kHussar);
}

// Each way of losing his seat throws him once: the horse then fights for itself, and he stands and fights on foot.
TEST(Hussar, IsThrownOnceByHisHorsesDeathAndItsFightIsThenItsOwn) {
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.startBattle();
  arena.run(0.5f);
  const Ref<Horse> horse = hussar.horse();
  horse->kill();
  arena.run(0.1f);
  EXPECT_FALSE(hussar.isMounted());
  EXPECT_FALSE(horse->mounted);
  EXPECT_TRUE(hussar.animalStats->object().isActive()) << "his own bar shows once he is down";
  hussar.dismount();
  EXPECT_TRUE(hussar.isAlive());
  EXPECT_TRUE(arena.runUntil([&] { return hussar.isOnItsFeet(); }, 15));
}

// With the lance lowered, his spine and arms take the stiff drive of the charge; his hands keep their own, or the lance
// would whip round at the end of a stiff arm.
TEST(Hussar, CouchesHisLanceWithStiffArmsButNotStiffHands) {
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.place(kLegionnaire, {0, 0, 12}, 180, {.team = 2});
  arena.startBattle();
  const auto springOf = [&](std::string_view body) {
    return riderBody(hussar, body).object().get<ConfigurableJoint>().drive().spring;
  };
  ASSERT_TRUE(arena.runUntil([&] { return springOf("lowerArmR") > 100'000; }, 5)) << "the lance is lowered";
  EXPECT_GT(springOf("upperArmL"), 100'000);
  for (const std::string_view hand : {"handL", "handR"}) EXPECT_LT(springOf(hand), 1000) << hand;
}

// A lance stuck in a heavy beast lends his arm, his spine and the horse half its mass, and takes it back in the frame
// in which he falls and lets go: nothing of his may act on the lent mass then, or the pushes that it sized throw his
// light bodies off at hundreds of metres a second.
TEST(Hussar, LosesHisSeatWithoutBeingFlungWhileHisLanceHoldsSomethingHeavy) {
  constexpr float kHalfABeast = 1600;
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.startBattle();
  arena.run(0.5f);
  RigidBodyBittenScript& lanceHand = RigidBodyBittenScript::of(riderBody(hussar, "handR"));
  lanceHand.addMass(kHalfABeast);
  arena.run(lab::kStep);
  ASSERT_GT(hussar.mainRigidBody->mass(), kHalfABeast / 2) << "the loan steadies the chain down to his seat";

  hussar.dismount();
  lanceHand.removeMass(kHalfABeast);
  float fastest = 0;
  for (float time = 0; time < 1; time += lab::kStep) {
    arena.run(lab::kStep);
    fastest = std::max(fastest, fastestRiderBody(hussar));
  }
  EXPECT_FALSE(hussar.isMounted());
  EXPECT_LT(fastest, 15) << "metres a second";
}

// A horse deleted from under him is passed over: he goes on foot, and his orders are his own.
TEST(Hussar, GoesOnFootWhenHisHorseIsGone) {
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.place(kLegionnaire, {8, 0, 8}, 0, {.team = 2});
  arena.startBattle();
  arena.run(0.5f);
  destroy(hussar.horse()->object());
  arena.run(1);
  EXPECT_FALSE(hussar.isMounted());
  hussar.forceAnimalToRunToDestination({0, 0, -20});
  arena.run(2);
  EXPECT_EQ(hussar.getCurrentAIMode(), AIMode::FORCE_RUN_TO_DESTINATION);
}

// A forced move while he rides goes to the horse, and he ignores the enemy until another order.
TEST(Hussar, HandsAForcedMoveToHisHorseAndIgnoresEnemiesMeanwhile) {
  lab::Arena arena;
  Hussar& hussar = hussarOf(arena.place(kHussar, {}));
  arena.place(kLegionnaire, {8, 0, 8}, 0, {.team = 2});
  arena.startBattle();
  arena.run(0.5f);
  hussar.forceAnimalToRunToDestination({0, 0, -60});
  arena.run(3);
  EXPECT_EQ(hussar.getCurrentAIMode(), AIMode::FORCE_RUN_TO_DESTINATION);
  EXPECT_EQ(hussar.horse()->getCurrentAIMode(), AIMode::FORCE_RUN_TO_DESTINATION);
  EXPECT_LT(hussar.mainRigidBody->position().z, -10) << "carried off by the horse";
}

// Against men he charges through and rides round again; against his own kind too, without a fault.
TEST(Hussar, ChargesPastHisEnemyAndTurnsForTheNext) {
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kHussar), "33x2"}), 1);
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  EXPECT_THAT(report.fightStates.at(kHussar),
              testing::IsSupersetOf({static_cast<int>(Riding::Enter), static_cast<int>(Riding::Pursue),
                                     static_cast<int>(Riding::Charge)}));
  EXPECT_GT(report.damage[0], 0);
}

}  // namespace
}  // namespace tussle
