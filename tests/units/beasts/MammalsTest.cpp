/*
 * Puts four-legged beasts into small staged fights and checks their moves, the strength of their
 * limbs and the choices they make by height, health or distance. A typical test places the beast
 * at the origin with an enemy ahead of it on the z axis, starts the battle, and then runs the
 * arena until the beast's fight state changes, with a time limit for every wait. Limbs are judged
 * by the spring of their joints, read through the unit's Rig: a low spring means a limp limb. The
 * choices that depend on height alone are tested as plain functions without an arena.
 */
#include <set>

#include "engine/physics/Joint.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/beasts/CapeBuffalo.h"
#include "units/beasts/Gorgon.h"
#include "units/beasts/Hellhound.h"
#include "units/beasts/Hippo.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/kit/Rig.h"
#include "weapons/mounted/SteelRhinoSpike.h"

namespace tussle {
namespace {

constexpr int kWaterBuffalo = 5;
constexpr int kPolarBear = 2;
constexpr int kRhino = 3;
constexpr int kTiger = 4;
constexpr int kCapeBuffalo = 16;
constexpr int kHippo = 40;
constexpr int kHydra = 65;
constexpr int kHellhound = 82;
constexpr int kGorgon = 60;
constexpr int kSteelnoceros = 42;
constexpr int kStaticBox = 112;
// One hit of this size spends a pair of legs.
constexpr float kLegPairHealth = 150;

// The pair's health sits on a child object named after it: "front" leads to "frontLegsHealth". The
// unit must have such a child, as the result is dereferenced at once.
IDamageTakerProcessor& legsHealth(const IAnimal& unit, std::string_view pair) {
  return unit.object().findChild(std::string(pair) + "LegsHealth")->get<IDamageTakerProcessor>();
}

float spring(const IAnimal& unit, std::string_view joint) {
  return unit.object().get<Rig>().joint(joint).drive().spring;
}

TEST(Mammals, ASpentPairOfLegsLamesThatPairAloneAndTheBuffaloFightsOn) {
  lab::Arena arena;
  const Ref<IAnimal> bull = arena.place(kCapeBuffalo, {0, 0, 0});
  arena.startBattle();
  arena.run(1);
  // The spring and the health are read after a second of battle, so that the comparisons below
  // show only what the spent legs changed.
  const float hindSpring = spring(*bull, "backTibiaL");
  const float health = bull->damageProcessorScript->health;

  legsHealth(*bull, "front").processDamageExtra(kLegPairHealth);
  // Weakening and restoring all limbs must not bring the spent pair back to strength, while the
  // hind legs must return to exactly the spring they had.
  JointStrengthControl& strength = bull->object().get<Rig>().strength();
  strength.breakLimbsTemporarily();
  strength.restoreLimbsStrength();

  EXPECT_TRUE(bull);
  EXPECT_TRUE(bull->isAlive());
  EXPECT_THAT(IAnimal::getAnimalRegister(), testing::Contains(bull));
  // Damage to the legs is kept apart from the body's health, which must not move at all.
  EXPECT_EQ(bull->damageProcessorScript->health, health);
  for (std::string_view joint : {"frontTibiaL", "frontFibulaR", "frontFootL"}) EXPECT_LT(spring(*bull, joint), 100);
  EXPECT_EQ(spring(*bull, "backTibiaL"), hindSpring);
  EXPECT_TRUE(legsHealth(*bull, "back").isAlive());
}

TEST(Mammals, ABuffaloLimpsOnInBattleOnceAPairOfItsLegsIsSpent) {
  lab::Arena arena;
  std::vector<Ref<IAnimal>> bulls;
  for (int i = 0; i < 3; ++i) bulls.push_back(arena.place(kCapeBuffalo, {i * 3.0f - 3, 0, -8}));
  for (int i = 0; i < 4; ++i) arena.place(kWaterBuffalo, {i * 2.0f - 3, 0, 8}, 180, {.team = 2});
  arena.startBattle();
  const auto isLimpingInFight = [&] {
    for (const Ref<IAnimal>& bull : bulls) {
      // A bull that has died or is not fighting does not count: the point is that one goes on
      // fighting with a pair of legs spent.
      if (!bull || bull->mode != AIMode::FIGHT) continue;
      if (!legsHealth(*bull, "front").isAlive() || !legsHealth(*bull, "back").isAlive()) return true;
    }
    return false;
  };
  EXPECT_TRUE(arena.runUntil(isLimpingInFight, 60));
}

TEST(Mammals, EachGoesThroughEveryMoveOfItsFight) {
  using Bite = Mammals::Biting;
  struct Case {
    int unit;
    // Must be in ascending order without repeats, because it is compared element by element with a
    // std::set.
    std::vector<int> moves;
  };
  const Case cases[]{
      {kCapeBuffalo, {1, 2}},
      {kRhino, {1, 2}},
      {kSteelnoceros, {1, 2}},
      {kPolarBear, {static_cast<int>(Bite::Enter), static_cast<int>(Bite::Charge), static_cast<int>(Bite::Bite)}},
      {kTiger, {static_cast<int>(Bite::Enter), static_cast<int>(Bite::Charge), static_cast<int>(Bite::Bite)}},
      {kHippo,
       {static_cast<int>(Hippo::Fight::Enter), static_cast<int>(Hippo::Fight::RunIn),
        static_cast<int>(Hippo::Fight::Bite), static_cast<int>(Hippo::Fight::Hold)}},
      {kHydra, {1, 2, 3, 4, 1000}},
      // The crouch and the leap (4, 5) are rare among legionnaires: they have their own test below.
      {kHellhound, {1, 2, 3, 6, 7, 1000}},
      {kGorgon, {1, 2, 3, 4, 5, 6}},
  };
  // A rare move may not come in one fight: each has a few.
  constexpr int kFights = 3;
  for (const auto& [unit, moves] : cases) {
    std::set<int> seen;
    // The fights stop as soon as as many states have been seen as are expected, so later seeds run
    // only for moves that have not come yet. Only the number is compared here; which states they
    // were is checked after the loop.
    for (int seed = 1; seed <= kFights && seen.size() < moves.size(); ++seed) {
      lab::Arena arena(seed);
      arena.place(unit, {0, 0, -8});
      for (int i = 0; i < 3; ++i) arena.place(kLegionnaire, {i - 1.0f, 0, 8}, 180, {.team = 2});
      arena.startBattle();
      const lab::BattleReport report = lab::watchBattle(arena.scene(), 40);
      seen.insert(report.fightStates.at(unit).begin(), report.fightStates.at(unit).end());
      EXPECT_EQ(report.faults, 0) << unit << " seed " << seed;
    }
    // The match is exact: a state that is not in the list fails the test just as a missing one
    // does.
    EXPECT_THAT(seen, testing::ElementsAreArray(moves)) << unit;
  }
}

TEST(Mammals, AHellhoundLeapsAtWhatStandsStraightAheadOnceItHasBittenAWhile) {
  using Fight = Hellhound::Fight;
  lab::Arena arena;
  const Ref<IAnimal> hound = arena.place(kHellhound, {0, 0, 0});
  arena.place(kStaticBox, {0, 0, 7}, 180, {.team = 2});
  // A bite that holds would start the chase again before the leap is due.
  hound->object().get<Rig>().object("jawBite").setActive(false);
  arena.startBattle();
  // The three waits follow the order of the moves. Each starts from the moment the one before
  // ended, so the 0.6 s below is counted from the first step of the crouch and leaves 0.1 s to
  // spare.
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hound, Fight::Bite); }, 10));
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hound, Fight::Crouch); }, 30));
  EXPECT_TRUE(arena.runUntil([&] { return isIn(hound, Fight::Leap); }, 0.6f)) << "after a crouch of 0.5 s";
  EXPECT_TRUE(arena.runUntil([&] { return !isIn(hound, Fight::Leap); }, 1.6f));
}

TEST(Mammals, AGorgonBreathesBeforeItChargesAnEnemyWithinReachAndKnocksItBack) {
  using Fight = Gorgon::Fight;
  lab::Arena arena;
  const Ref<IAnimal> gorgon = arena.place(kGorgon, {0, 0, 0});
  const Ref<IAnimal> enemy = arena.place(kLegionnaire, {0, 0, 7}, 180, {.team = 2});
  arena.startBattle();
  // Remembers a butt from any step up to the first breath. The butt is looked at before the breath
  // in the same step, so none that came earlier can slip through.
  bool hasButted = false;
  ASSERT_TRUE(arena.runUntil(
      [&] {
        hasButted = hasButted || isIn(gorgon, Fight::Butt);
        return isIn(gorgon, Fight::Blow);
      },
      5));
  EXPECT_FALSE(hasButted) << "its breath is ready at once";
  // It walks on into the blast, and is driven back.
  float nearest = enemy->getHeightReferencePos().z;
  // The condition is never true, so this runs for the whole second and records the closest that
  // the enemy came.
  arena.runUntil(
      [&] {
        nearest = std::min(nearest, enemy->getHeightReferencePos().z);
        return false;
      },
      1);
  // Equality, not a lower bound: a second helping from another stage of the cloud would double the
  // figure.
  EXPECT_EQ(damageTo(*enemy), Gorgon::kFumesDamage) << "once, though all three stages reach it";
  // The gorgon started at the origin and the enemy ahead of it at z = 7, so a larger z means
  // farther away. It must end over half a metre beyond its nearest point.
  EXPECT_GT(enemy->getHeightReferencePos().z, nearest + 0.5f);
  EXPECT_TRUE(arena.runUntil([&] { return isIn(gorgon, Fight::Enter) || isIn(gorgon, Fight::Close); }, 1))
      << "it charges after holding its head up for a second";
}

TEST(Mammals, ABearRaisesOrLowersItsHeadOnlyForATargetBeyondEachBand) {
  // The limits belong to the milder side: 0.25 is still Idle and 0.5 still the first step up,
  // while 0.51 is already the second. Downwards it works the same way with the sign turned round.
  const std::pair<float, std::string_view> cases[]{
      {0.51f, "HeadAttackUp2"},
      {0.5f, "HeadAttackUp"},
      {0.3f, "HeadAttackUp"},
      {0.25f, "Idle"},
      {0, "Idle"},
      {-0.25f, "Idle"},
      {-0.3f, "HeadAttackDown"},
      {-0.5f, "HeadAttackDown"},
      {-0.6f, "HeadAttackDown2"},
  };
  for (const auto& [rise, state] : cases) EXPECT_EQ(Mammals::headAttackFor(rise), state) << rise;
}

TEST(Mammals, ABiterHoldsOnLimpWhereItsBiteSaysAndStandsFirmAgainOnceItLetsGo) {
  // `limp` names a joint that loses its spring during the bite, `holding` one that must keep it.
  // The bear and the tiger have them the other way round.
  struct Case {
    int unit;
    std::string_view limp;
    std::string_view holding;
  };
  const Case cases[]{{kPolarBear, "frontTibiaL", "backTibiaL"}, {kTiger, "backTibiaL", "frontTibiaL"}};
  for (const auto& [unit, limp, holding] : cases) {
    lab::Arena arena;
    const Ref<IAnimal> biter = arena.place(unit, {0, 0, 0});
    arena.placeDummy({0, 0, 5});
    arena.startBattle();
    // The spring of the standing animal, which both later comparisons rely on, so it has to be
    // read before the first bite.
    const float standing = spring(*biter, limp);
    ASSERT_TRUE(arena.runUntil([&] { return isIn(biter, Mammals::Biting::Bite); }, 20)) << unit;
    arena.run(0.1f);
    EXPECT_LT(spring(*biter, limp), 100) << unit;
    EXPECT_EQ(spring(*biter, holding), standing) << unit;
    // Back in the charge, the animal has let go, and the limp legs must have their full spring
    // again.
    ASSERT_TRUE(arena.runUntil([&] { return isIn(biter, Mammals::Biting::Charge); }, 10)) << unit;
    EXPECT_EQ(spring(*biter, limp), standing) << unit;
  }
}

TEST(Mammals, ABiterTurnsItsHeadTowardsWhatItRunsAt) {
  for (const int unit : {kPolarBear, kTiger}) {
    lab::Arena arena;
    const Ref<IAnimal> biter = arena.place(unit, {0, 0, 0});
    arena.placeDummy({0, 0, 12});
    arena.startBattle();
    ASSERT_TRUE(arena.runUntil([&] { return isIn(biter, Mammals::Biting::Charge); }, 10)) << unit;
    // Half a second of running gives the head time to turn before its direction is measured.
    arena.run(0.5f);
    const Object& head = biter->object().get<Rig>().reference("head");
    // Taken from the head, not from the root, since it is the head's own forward axis that is
    // compared with it.
    const Vec3 toTarget = biter->motionTarget->position() - head.position();
    EXPECT_LT(angleBetween(head.rotation() * kForward, toTarget), 2) << unit;
  }
}

TEST(Mammals, AHipposBiteGoesHighAboveItsHeadAndLowFromWellBelowIt) {
  // Both limits are tested from either side: level with the head is a plain bite and 0.01 above it
  // a high one, while 0.69 below is still plain and 0.7 below is low.
  const std::pair<float, std::string_view> cases[]{{0.01f, "HeadAttackHigh"},
                                                   {0, "HeadAttack"},
                                                   {-0.69f, "HeadAttack"},
                                                   {-0.7f, "HeadAttackLow"},
                                                   {-2, "HeadAttackLow"}};
  for (const auto& [rise, bite] : cases) EXPECT_EQ(Hippo::biteFor(rise), bite) << rise;
}

TEST(Mammals, AHippoBacksOffFromAnEnemyThatFacesItAfterLongBitingAndComesBack) {
  lab::Arena arena;
  const Ref<IAnimal> hippo = arena.place(kHippo, {0, 0, 0});
  arena.place(kStaticBox, {0, 0, 10}, 180, {.team = 2});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hippo, Hippo::Fight::BackOff); }, 60));
  // Backing off must end by itself within 2.5 s, since the enemy here is a box.
  EXPECT_TRUE(arena.runUntil([&] { return !isIn(hippo, Hippo::Fight::BackOff); }, 2.5f));
}

TEST(Mammals, ABadlyHurtHippoRunsClearOfItsEnemyAndThenHeedsOnlyEnemiesCloseBy) {
  lab::Arena arena;
  const Ref<IAnimal> hippo = arena.place(kHippo, {0, 0, 0});
  arena.placeDummy({0, 0, 8});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hippo, Hippo::Fight::RunIn); }, 10));
  IDamageTakerProcessor& health = *hippo->damageProcessorScript;
  // Written straight into the field, so the hippo drops to a tenth of its health without a hit
  // from anyone. It is already running in by then, so the flight has to break off a fight under
  // way.
  health.health = health.actualInitHealth * 0.1f;
  arena.run(0.1f);
  EXPECT_TRUE(isIn(hippo, Hippo::Fight::Flee));
  ASSERT_TRUE(arena.runUntil([&] { return hippo->mode != AIMode::FIGHT; }, 30));
  // Measured from the place where the dummy was put. At more than 25 away the dummy lies well
  // outside the detection range of 10 checked next, so it no longer draws the hippo back.
  EXPECT_GT(distance(dynamic_cast<RagdollAnimal&>(*hippo).headRigidBody->position(), Vec3{0, 0, 8}), 25);
  EXPECT_EQ(hippo->enemySearcher->getDetectionRange(), 10);
}

TEST(Mammals, TheSteelRhinosSpikesStrikeOutCloseToItsEnemyAndHideOnceItIsGone) {
  lab::Arena arena;
  const Ref<IAnimal> rhino = arena.place(kSteelnoceros, {0, 0, 0});
  EXPECT_FALSE(arena.place(kRhino, {8, 0, 0}).object().find<SteelRhinoSpike>()) << "the plain one has none";
  const Ref<SteelRhinoSpike> spikes = rhino->object().find<SteelRhinoSpike>();
  ASSERT_TRUE(spikes);
  Ref<IAnimal> dummy = arena.placeDummy({0, 0, 4});
  arena.startBattle();
  EXPECT_TRUE(arena.runUntil([&] { return spikes->areOut(); }, 10));
  // A dummy that has been removed counts as beaten too, and the Ref must be tested before its
  // health is read.
  EXPECT_TRUE(arena.runUntil([&] { return !dummy || dummy->damageProcessorScript->health <= 0; }, 30));
  EXPECT_TRUE(arena.runUntil([&] { return !spikes->areOut(); }, 5));
}

TEST(Mammals, TheEditorsDamageMultiplierAlsoScalesTheSteelRhinosSpikes) {
  lab::Arena arena;
  // No battle is started: the multiplier must already be in the spikes once the unit is placed.
  const IAnimal& rhino = arena.place(kSteelnoceros, {}, 0, {.damageMultiplier = 2});
  const auto hits = rhino.object().findAllInChildren<SteelRhinoSpikeHit>();
  // Checked first, because the loop below would pass without testing anything if no spikes were
  // found.
  ASSERT_EQ(hits.size(), SteelRhinoSpike::kSpikes);
  for (const SteelRhinoSpikeHit* hit : hits) EXPECT_EQ(hit->hitDamage, 2 * SteelRhinoSpikeHit::kHitDamage);
}

}  // namespace
}  // namespace tussle
