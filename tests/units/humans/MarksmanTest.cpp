#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/humans/Marksman.h"
#include "weapons/hand/Bow.h"
#include "weapons/hand/RocketsBackpack.h"
#include "weapons/projectiles/Arrow.h"
#include "weapons/projectiles/CrossbowBolt.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

using Fight = Marksman::Fight;

TEST(Marksman, EachShooterShootsFromAfarBacksAwayShootingAndFleesACharge) {
  // Bursting bolts break a small charge before it comes near.
  const std::vector<std::pair<int, std::string>> charges{
      {kArcher, "33x3"}, {kCrossbowAneko, "33x14"}, {kSlowMo, "33x5"}};
  for (const auto& [shooter, charge] : charges) {
    SCOPED_TRACE(shooter);
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x3", shooter), charge}), 1);
    const lab::BattleReport report = lab::watchBattle(battle.scene(), 30);
    EXPECT_THAT(report.fightStates.at(shooter),
                testing::IsSupersetOf({static_cast<int>(Fight::Enter), static_cast<int>(Fight::Approach),
                                       static_cast<int>(Fight::Shoot), static_cast<int>(Fight::BackOff),
                                       static_cast<int>(Fight::Flee)}));
    EXPECT_GT(report.damage[0], 0);
  }
}

TEST(Marksman, ALineOfArchersFindsTheGapsRoundTheShieldsOfACharge) {
  // Legionnaires charge behind their shields and arrive after about 7 s; arrows at their middles only bounce.
  float dealt = 0;
  for (const int seed : {1, 2, 3}) {
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x10", kArcher), "33x10"}), seed);
    dealt += lab::watchBattle(battle.scene(), 7).damage[0];
  }
  EXPECT_GT(dealt, 3 * 400);
}

/// Arrows under the unit's root that are still in flight.
std::vector<Arrow*> arrowsOf(const IAnimal& unit) {
  return unit.object().findAllInChildren<Arrow>();
}

TEST(Marksman, ABowLoosesAtWhereItsTargetWasLastSeenButNotOnceItsArcherHasDied) {
  for (const bool archerDies : {false, true}) {
    lab::Arena arena;
    const Ref<IAnimal> archer = arena.place(kArcher, {});
    const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 15});
    arena.startBattle();
    arena.run(0.5f);
    Bow& bow = *archer->object().findInChildren<Bow>();
    const Vec3 lastSeen = dummy->getHeightReferencePos();
    bow.shoot(dummy->getHeightReference());
    destroy(dummy->object());
    if (archerDies) archer->kill();
    arena.run(0.35f);
    const std::vector<Arrow*> arrows = arrowsOf(*archer);
    if (archerDies) {
      EXPECT_TRUE(arrows.empty());
      continue;
    }
    ASSERT_EQ(arrows.size(), 1u);
    const Vec3 flight = normalized(arrows[0]->object().get<RigidBody>().velocity());
    const Vec3 toTarget = normalized(lastSeen - arrows[0]->position());
    EXPECT_GT(dot(horizontal(flight), horizontal(toTarget)), 0.95f);
  }
}

TEST(Marksman, AMissedArrowStopsInTheAirAndIsGoneSoonAfter) {
  lab::Arena arena;
  const Ref<IAnimal> archer = arena.place(kArcher, {});
  arena.startBattle();
  const Vec3 skyward{0, 20, 2};
  const Arrow& arrow = Arrow::fire(Shooter(*archer), {{0, 2, 0}, lookRotation(skyward)}, skyward, 10);
  const Ref<Object> shaft = arrow.object();
  arena.run(3.1f);
  ASSERT_TRUE(shaft);
  const Vec3 frozen = shaft->position();
  EXPECT_FALSE(shaft->find<RigidBody>());
  arena.run(1);
  EXPECT_TRUE(isNear(shaft->position(), frozen, 1e-4f));
  arena.run(5);
  EXPECT_FALSE(shaft);
}

/// A bolt leaves her chest, through her own body, lifted to come down 25 m ahead at the height it left.
TEST(Marksman, ABoltFliesClearOfItsShooterAndBurstsJustShortOfWhereItWasAimed) {
  lab::Arena arena;
  const Ref<IAnimal> aneko = arena.place(kCrossbowAneko, {});
  arena.startBattle();
  const Vec3 chest = aneko->getHeightReferencePos();
  const Vec3 velocity{0, 0.25f * kGravity, 50};
  const Ref<Object> bolt =
      CrossbowBolt::fire(Shooter(*aneko), {chest, lookRotation(velocity)}, velocity, 0.5f, 1).object();
  arena.run(0.4f);
  EXPECT_TRUE(bolt);
  arena.run(0.1f);
  EXPECT_FALSE(bolt);
  EXPECT_EQ(damageTo(*aneko), 0);
}

/// Its target vanishes before the rockets leave, or its soldier dies. The target stands beyond his range, so that he
/// does not shoot at it himself.
TEST(Marksman, ARocketPackSendsOffItsPairEvenAtAGoneTargetButNothingOnceItsSoldierHasDied) {
  struct Case {
    bool targetGoes;
    bool rockyDies;
    int launches;
  };
  for (const Case& c : {Case{false, false, 2}, Case{true, false, 2}, Case{false, true, 0}}) {
    SCOPED_TRACE(fmt::format("target goes {}, dies {}", c.targetGoes, c.rockyDies));
    lab::Arena arena;
    const Ref<IAnimal> rocky = arena.place(kRockyRocket, {});
    const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 60});
    arena.startBattle();
    arena.run(0.5f);
    rocky->object().findInChildren<RocketsBackpack>()->shoot(dummy->getHeightReference());
    arena.run(1);
    if (c.targetGoes) destroy(dummy->object());
    if (c.rockyDies) rocky->kill();
    size_t inFlight = 0;
    arena.runUntil(
        [&] {
          inFlight = std::max(inFlight, rocky->object().findAllInChildren<Rocket>().size());
          return false;
        },
        RocketsBackpack::kArmDownTime);
    EXPECT_EQ(inFlight, static_cast<size_t>(c.launches));
  }
}

// Hippos bite his calf and his forearm and pull them apart: the light links between two bitten bodies, each lent half a
// hippo's head, must hold shut.
TEST(Marksman, ARocketSoldierInTheJawsOfFiveHipposKeepsHisJointsShut) {
  constexpr int kGiantBabyHippo = 40;
  for (const int seed : {2, 4, 6}) {
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x1", kRockyRocket), fmt::format("{}x5", kGiantBabyHippo)}),
                              seed);
    EXPECT_LT(lab::watchBattle(battle.scene(), 30).jointGapP99, 0.08f) << seed;
  }
}

}  // namespace
}  // namespace tussle
