/*
 * These tests run the apes and their kin through simulated battles and check which fight states
 * they enter, how thrown and hooked things behave, and what is left of their weapons after death.
 * Longer fights go through statesSeen or lab::watchBattle, which collect state numbers per unit,
 * while short ones step an arena until a condition holds. Battles vary with the arena's seed, so
 * tests of a repertoire merge several seeds before judging. Many death checks take a reference to
 * a part first, kill the unit, and expect that reference to have turned empty.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Flings.h"
#include "shell/settings/GameSettings.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/families/Primates.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/primates/GhorHammer.h"
#include "units/primates/GoroTheGiant.h"
#include "units/primates/Minotaur.h"
#include "units/primates/PoojectileGorilla.h"
#include "units/primates/Scimitarilla.h"
#include "units/primates/Werewolf.h"
#include "units/primates/Wolverilla.h"
#include "weapons/common/HookLine.h"
#include "weapons/common/Throw.h"
#include "weapons/hand/Hammer.h"

namespace tussle {
namespace {

// Unit numbers as the arena takes them for placing; battle reports use the same numbers as keys
// for the states seen.
constexpr int kBerserker = 12;
constexpr int kKnockoutArtist = 14;
constexpr int kPooThrower = 15;
constexpr int kFlailGorilla = 50;
constexpr int kScimitarilla = 51;
constexpr int kWolverilla = 52;
constexpr int kGhorHammer = 53;
constexpr int kGoro = 54;
constexpr int kWerewolf = 61;
constexpr int kMinotaur = 64;

TEST(PrimateFights, AHeightBandCountsTheEdgesThatTheTargetLiesBelow) {
  using Bands = Primates::HeightBands;
  // With edgeGoesLower a depth equal to an edge counts as past it: 0 gives band 1 and 1 gives band
  // 2.
  constexpr Bands kLevelCountsAsLow{.edges = {0, 1}, .count = 2, .edgeGoesLower = true};
  // Three edges make four bands, 0 to 3. Without edgeGoesLower a depth equal to an edge stays in
  // the band before it, so 0.6 gives 0 and 0.61 gives 1.
  constexpr Bands kFourGuards{.edges = {0.6f, 0.9f, 1.2f}, .count = 3};
  struct Case {
    Bands bands;
    float depth;
    int band;
  };
  // The band is the number of edges passed. For the four guards, 1.2 passes 0.6 and 0.9 but only
  // equals the last edge, so it gives 2, while 1.3 passes all three; a negative depth passes none.
  const Case cases[]{
      {kLevelCountsAsLow, -0.1f, 0}, {kLevelCountsAsLow, 0, 1}, {kLevelCountsAsLow, 1, 2}, {kFourGuards, 0.6f, 0},
      {kFourGuards, 0.61f, 1},       {kFourGuards, 1.2f, 2},    {kFourGuards, 1.3f, 3},    {kFourGuards, -2, 0},
  };
  for (const auto& [bands, depth, band] : cases) EXPECT_EQ(bands.of(depth), band) << depth;
}

// Fights one unit against a row of enemies 16 m away for 40 s and returns the fight states it went
// through, as numbers. The seed goes to the arena, so different seeds can bring out different
// moves.
std::set<int> statesSeen(int unit, int enemy, int count, int seed) {
  lab::Arena arena(seed);
  arena.place(unit, {0, 0, -8});
  // The division is on integers: three enemies stand at x = -1, 0 and 1, four at -2, -1, 0 and 1.
  for (int i = 0; i < count; ++i) arena.place(enemy, {i - count / 2, 0, 8}, 180, {.team = 2});
  arena.startBattle();
  return lab::watchBattle(arena.scene(), 40).fightStates[unit];
}

TEST(PrimateFights, EachApeGoesThroughEveryMoveOfItsFight) {
  using Wolf = Werewolf::Fight;
  using Bull = Minotaur::Fight;
  struct Case {
    int unit;
    // States that must each turn up at least once over the battles of this case; others may turn
    // up as well.
    std::set<int> used;
  };
  const Case cases[]{
      {kBerserker, {1, 2}},
      {kKingKhung, {1, 2}},
      {kKnockoutArtist, {1, 2}},
      {kPooThrower, {3, 4, 5}},
      {kFlailGorilla, {2, 3}},
      {kScimitarilla, {1, 3, 4, 6, 7}},
      {kWolverilla, {1, 2, 3, 4}},
      {kGhorHammer, {1, 2, 3, 4, 5, 6, 7, 8}},
      {kWerewolf,
       {static_cast<int>(Wolf::Crouch), static_cast<int>(Wolf::Leap), static_cast<int>(Wolf::Hold),
        static_cast<int>(Wolf::BackOff)}},
      {kMinotaur, {static_cast<int>(Bull::Gore), static_cast<int>(Bull::Throw)}},
  };
  for (const auto& [unit, used] : cases) {
    std::set<int> seen;
    // No single battle has to show every move. Seeds are added until the wanted states are all
    // there, at most four, so a case that is satisfied early costs only one battle. The subset
    // test needs sorted ranges, which sets are.
    for (int seed = 1; seed <= 4 && !std::ranges::includes(seen, used); ++seed) {
      seen.merge(statesSeen(unit, kLegionnaire, 3, seed));
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(used)) << unit;
  }
}

TEST(PrimateFights, AWerewolfsBiteAndClawsHurtNothingOnceItIsDead) {
  lab::Arena arena;
  IAnimal& wolf = arena.place(kWerewolf, {});
  // Taken while the wolf lives. The references turn empty when the objects are destroyed, which is
  // how the checks after the kill tell a removed part from one that is merely switched off.
  const Ref<Object> jaw = wolf.object().get<Rig>().object("jawBite");
  const Ref<Object> claw = wolf.object().get<Rig>().object("clawL");
  arena.run(0.5f);
  wolf.kill();
  arena.run(0.1f);
  EXPECT_FALSE(jaw);
  EXPECT_FALSE(claw);
}

TEST(PrimateFights, ADeadFlailGorillaDropsItsHelmetAndItsFlailWithTheChainOnTheHandle) {
  lab::Arena arena;
  IAnimal& gorilla = arena.place(kFlailGorilla, {});
  // The rig is still read a second after the kill, so it has to outlive the unit's death.
  const Rig& rig = gorilla.object().get<Rig>();
  arena.run(0.5f);
  gorilla.kill();
  arena.run(1);
  EXPECT_TRUE(rig.object("helmet").find<RigidBody>());
  const auto* handle = rig.object("flail").find<RigidBody>();
  ASSERT_TRUE(handle);
  // The ball must hang on the very body that the dropped handle now has; a joint left on another
  // body would tear the chain from it.
  EXPECT_EQ(rig.joint("flailBall").connectedBody(), handle);
}

// The flail's head runs with the blood of the enemy that it strikes, and no longer than its cool-off after the blow.
TEST(PrimateFights, AFlailGorillasFlailRunsWithItsVictimsBloodForAWhile) {
  lab::Arena arena;
  // Set before the gorilla is placed and before any blow falls, as the test depends on blood being
  // shown.
  GameSettings::setGoreOn();
  const Rig& rig = arena.place(kFlailGorilla, {}).object().get<Rig>();
  arena.place(kLegionnaire, {0, 0, 5}, 180, {.team = 2, .healthMultiplier = 20});
  const Ref<BloodSplash> blood = rig.object("flailHead").findInChildren<BloodSplash>();
  ASSERT_TRUE(blood);
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return blood->isBloodFlowingNow(); }, 30));
  // Counted from the first moment of flow, so the blood has to stop within 1.1 s of the blow that
  // started it.
  EXPECT_TRUE(arena.runUntil([&] { return !blood->isBloodFlowingNow(); }, 1.1f));
}

// The common scene of the hammer tests: a gorilla facing a sturdy dummy 12 m away. Members are
// initialised in the order they are declared, so the arena must come first and the rig, which is
// read from the gorilla, after it.
struct HammerThrow {
  lab::Arena arena;
  Ref<IAnimal> gorilla = arena.place(kGhorHammer, {});
  Ref<IAnimal> dummy = arena.placeDummy({0, 0, 12}, {.team = 2, .healthMultiplier = 50});
  const Rig& rig = gorilla->object().get<Rig>();

  // The cast is unchecked and relies on the gorilla having been placed as kGhorHammer.
  const HammerThrowScript& hammer() const { return static_cast<const GhorHammer&>(*gorilla).hammer(); }
  // How far the hammer's joint stands open: more than 3 m in flight, and under 1 cm once it is
  // back in the fist.
  float hammerOut() const { return rig.joint("hammer").gap(); }
};

TEST(PrimateFights, AThrownHammerFliesFreeComesBackAndIsCaughtLockedInTheFist) {
  HammerThrow fight;
  fight.arena.startBattle();
  ASSERT_TRUE(fight.arena.runUntil([&] { return fight.hammer().isHammerThrown(); }, 10));
  // A gap of 3 m after 0.2 s asks for about 15 m/s on average, which a hammer still dragged by the
  // hand would not reach.
  fight.arena.run(0.2f);
  EXPECT_GT(fight.hammerOut(), 3);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.gorilla, GhorHammer::Fight::Catch); }, 10));
  // The catching state begins while the hammer is still out, so its end is told by the thrown flag
  // and not by the state.
  ASSERT_TRUE(fight.arena.runUntil([&] { return !fight.hammer().isHammerThrown(); }, 10));
  // Gives the joint a moment to close before its gap is measured.
  fight.arena.run(0.2f);
  EXPECT_LT(fight.hammerOut(), 0.01f);
  EXPECT_GT(damageTo(*fight.dummy), 0);
}

TEST(PrimateFights, AnOrderToAttackWhileTheHammerIsOutWaitsForItAndThrowsNoSecond) {
  HammerThrow fight;
  fight.arena.startBattle();
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.gorilla, GhorHammer::Fight::Catch); }, 10));
  // The order comes while the hammer is on its way back. It needs a closest enemy to have been
  // found, which the dummy provides.
  fight.gorilla->forceAnimalToAttackChosenEnemy(*fight.gorilla->enemySearcher->closestEnemy);
  // Without the hammer, the release does not wait out the throw's wind-up.
  const auto isWaiting = [&] {
    return isIn(fight.gorilla, GhorHammer::Fight::HammerOut) || isIn(fight.gorilla, GhorHammer::Fight::Catch);
  };
  // Half the wind-up is too short for a fresh throw to get through, so a second throw could not
  // pass for waiting.
  EXPECT_TRUE(fight.arena.runUntil(isWaiting, kHammerThrow.windUp / 2));
  EXPECT_TRUE(fight.hammer().isHammerThrown());
}

TEST(PrimateFights, ADeadHammerGorillasHammerLiesLooseAndHurtsNothing) {
  HammerThrow fight;
  fight.arena.run(0.5f);
  // Both are taken before the kill, since the test is that death destroys them.
  const Ref<Object> edge = fight.rig.object("hammerSwing");
  const Ref<Object> flight = fight.rig.object("hammerHit");
  fight.gorilla->kill();
  fight.arena.run(1);
  EXPECT_FALSE(edge);
  EXPECT_FALSE(flight);
  EXPECT_FALSE(fight.rig.object("hammer").find<Joint>());
  EXPECT_TRUE(fight.rig.object("helmet").find<RigidBody>());
}

TEST(PrimateFights, AScimitarillasHookReelsItsVictimInAndComesHomeWhenItLetsGo) {
  lab::Arena arena;
  const Ref<IAnimal> gorilla = arena.place(kScimitarilla, {});
  // The prey is kept idle, so that only the line can bring it closer.
  const Ref<IAnimal> prey =
      arena.place(kRaptor, {0, 0, 15}, 180, {.team = 2, .aiOverride = AnimalPropsOverride::kStayIdle});
  const HarpoonHook& hook = static_cast<const Scimitarilla&>(*gorilla).hook();
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(gorilla, Scimitarilla::Fight::ReelIn); }, 10));
  const auto apart = [&] { return distance(prey->getHeightReferencePos(), gorilla->getHeightReferencePos()); };
  // From 15 m to under 4 m in 2 s; walking apes are no help here, as the wait starts only with the
  // reeling.
  EXPECT_TRUE(arena.runUntil([&] { return apart() < 4; }, 2)) << apart();
  // Killing the prey makes the hook let go, after which it must be back and ready within 2 s.
  prey->kill();
  EXPECT_TRUE(arena.runUntil([&] { return hook.getState() == HarpoonHook::State::Ready; }, 2));
}

/// A light soldier hooked at the edge of the grapnel's reach: the line's damper brakes him as he comes in.
TEST(PrimateFights, AScimitarillasLineHaulsALightSoldierFromAfarWithoutFlingingHim) {
  lab::Arena arena(2);
  const Ref<IAnimal> gorilla = arena.place(kScimitarilla, {});
  const Ref<IAnimal> prey =
      arena.place(kOldColeRunaway, {0, 0, 24.5f}, 180, {.team = 2, .aiOverride = AnimalPropsOverride::kStayIdle});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(gorilla, Scimitarilla::Fight::ReelIn); }, 10));
  float fastest = 0;
  const auto apart = [&] { return distance(prey->getHeightReferencePos(), gorilla->getHeightReferencePos()); };
  EXPECT_TRUE(arena.runUntil(
      [&] {
        // The speed is sampled each time the condition is tested, and before the distance decides,
        // so the last moment of the haul counts too. A single reading at the end would miss a peak
        // on the way.
        fastest = std::max(fastest, length(prey->getHeightReference().get<RigidBody>().velocity()));
        return apart() < 4;
      },
      3))
      << apart();
  // The haul covers some 20 m in at most 3 s, so about 7 m/s is needed on average; the limit
  // catches only a real fling.
  EXPECT_LT(fastest, lab::kFlingSpeed);
}

/// A horn that holds an ape by its head or forearm lends that body its own 28 kg, and tosses the ape about on it. The
/// light neck and upper arm between that body and the chest must not open.
TEST(PrimateFights, AnApeTossedByAHornInItsHeadOrForearmKeepsItsNeckAndArmShut) {
  constexpr float kHornHead = 28.3f;
  // Each body gets an arena of its own, so a joint strained in one round cannot affect the next.
  for (const std::string_view held : {"head", "lowerArmR", "fistL"}) {
    lab::Arena arena(5);
    IAnimal& gorilla = arena.place(kScimitarilla, {});
    arena.run(0.5f);
    RigidBody& body = gorilla.object().get<Rig>().body(held);
    // Created exactly at the body's position, so the locked joint starts without a gap and gives
    // no jerk of its own.
    RigidBody& horn = arena.scene().createObject("horn", {body.object().position()}).add<RigidBody>(kHornHead);
    // A kinematic body follows the positions set below and does not yield to the ape's weight.
    horn.setKinematic(true);
    body.object().add<ConfigurableJoint>(&horn).setMotion(JointMotion::Locked);
    RigidBodyBittenScript::of(body).addMass(kHornHead);

    const Vec3 start = horn.object().position();
    float widest = 0;
    for (float time = 0; time < 2; time += lab::kStep) {
      // At time 0 both offsets are 0, so the motion starts without a jump. It then swings 1 m to
      // either side and between 0 and 1.2 m up, at 10 radians a second: about three rounds in the
      // 2 s.
      horn.object().setPosition(start + Vec3(std::sin(time * 10) * 1.0f, 0.6f - std::cos(time * 10) * 0.6f, 0));
      arena.run(lab::kStep);
      // The worst gap of all steps is kept, because a joint that opens in mid-swing may have
      // closed again by the end.
      widest = std::max(widest, widestJointGap().width);
    }
    EXPECT_LT(widest, 0.05f) << held;
  }
}

TEST(PrimateFights, ADeadScimitarillasBladeHurtsNothingAndDropsWithItsHelmet) {
  lab::Arena arena;
  IAnimal& gorilla = arena.place(kScimitarilla, {});
  const Rig& rig = gorilla.object().get<Rig>();
  const Ref<Object> edge = rig.object("edge3");
  arena.run(0.5f);
  gorilla.kill();
  arena.run(1);
  EXPECT_FALSE(edge);
  EXPECT_TRUE(rig.object("scimitar").find<RigidBody>());
  EXPECT_TRUE(rig.object("helmet").find<RigidBody>());
}

TEST(PrimateFights, AWolverillasBladesAreOutOnlyInAFightAndHurtNothingOnceItIsDead) {
  lab::Arena arena;
  IAnimal& gorilla = arena.place(kWolverilla, {});
  const Rig& rig = gorilla.object().get<Rig>();
  const Ref<Object> blade = rig.object("bladeHitR");
  const Ref<Object> claw = rig.object("clawL");
  // The dummy stands there from the start, so the blades staying in shows that a near enemy alone
  // does not bring them out.
  arena.placeDummy({0, 0, 6});
  arena.run(0.5f);
  EXPECT_FALSE(blade->isActive()) << "sheathed";
  arena.startBattle();
  EXPECT_TRUE(arena.runUntil([&] { return blade->isActive(); }, 2));
  gorilla.kill();
  arena.run(0.1f);
  // Now the blade is gone altogether, where before the battle it existed but was inactive.
  EXPECT_FALSE(blade);
  EXPECT_FALSE(claw);
}

TEST(PrimateFights, DungFallsJustAboveTheGroundBeneathTheTargetOrFlyFlatOverAGap) {
  lab::Arena arena;
  // The velocity depends on the ground found beneath the target, so an arena is needed although no
  // unit is placed in it.
  arena.run(0.1f);
  const Vec3 hand{0, 1, 0};
  const Vec3 onTheGround = PoojectileGorilla::getPooVelocity(hand, {10, 1, 0});
  // Sideways speed is constant, so the time of flight is the 10 m to the target divided by it.
  const float flight = 10 / onTheGround.x;
  // Height after that time is the start plus the climb less the fall, g/2 times the time squared.
  // It must come out between 0.05 and 0.15 m above the ground, although the target itself is 1 m
  // up.
  EXPECT_NEAR(hand.y + onTheGround.y * flight - kGravity / 2 * flight * flight, 0.1f, 0.05f);
  EXPECT_EQ(PoojectileGorilla::getPooVelocity(hand, {10, 30, 0}).y, 0) << "nothing within 10 m below";
  // There is no sideways distance to fly here, so the result must be exactly zero rather than a
  // division by nothing.
  EXPECT_EQ(PoojectileGorilla::getPooVelocity(hand, {0, -3, 0}), Vec3(0)) << "straight below";
}

TEST(PrimateFights, ADungThrowerThrowsOnlyFromThreeMetresOn) {
  // One distance on each side of the 3 m limit. At 2 m the wait runs its full 10 s, which is what
  // shows that no throw comes.
  for (const float apart : {2.f, 8.f}) {
    lab::Arena arena;
    const Ref<IAnimal> thrower = arena.place(kPooThrower, {}, 0, {.aiOverride = AnimalPropsOverride::kGuard});
    arena.placeDummy({0, 0, apart});
    arena.startBattle();
    const bool threw = arena.runUntil([&] { return isIn(thrower, PoojectileGorilla::Fight::Release); }, 10);
    EXPECT_EQ(threw, apart > 3) << apart;
  }
}

// What Goro does with what he grabs goes by its weight: a light enemy is never punched, only a heavy one is pounded or
// butted, and one of 600 kg or more is never flung over his shoulder.
TEST(PrimateFights, GoroChoosesHisMovesByTheWeightOfHisEnemy) {
  using Goro = GoroTheGiant::Fight;
  // Turns named moves into the plain numbers in which battle reports hold them.
  const auto states = [](std::initializer_list<Goro> moves) {
    std::set<int> numbers;
    for (const Goro move : moves) numbers.insert(static_cast<int>(move));
    return numbers;
  };
  struct Case {
    int enemy;
    int count;
    std::set<int> used;
    // Moves that must not turn up in any of the battles run for this case.
    std::set<int> never;
  };
  const Case cases[]{
      {kLegionnaire, 4, states({Goro::Grab, Goro::SmashDown, Goro::FloorSmash, Goro::SpinThrow}),
       states({Goro::RightPunch, Goro::LeftPunch, Goro::Pound, Goro::HeadButt, Goro::ThrowBehind})},
      {kKingKhung, 2, states({Goro::RightPunch, Goro::LeftPunch, Goro::Grab}),
       states({Goro::Pound, Goro::HeadButt, Goro::ThrowBehind})},
      {kAnkylosaurus, 2, states({Goro::Pound, Goro::HeadButt, Goro::ThrowBehind}),
       states({Goro::FloorSmash, Goro::SpinThrow})},
      {kTitanoboa, 1, states({Goro::Grab}), states({Goro::ThrowBehind, Goro::FloorSmash, Goro::SpinThrow})},
  };
  for (const auto& [enemy, count, used, never] : cases) {
    std::set<int> seen;
    // Merging can only add states, so the loop ends once the wanted moves are in; the forbidden
    // ones are then judged over every battle that was run.
    for (int seed = 1; seed <= 6 && !std::ranges::includes(seen, used); ++seed) {
      seen.merge(statesSeen(kGoro, enemy, count, seed));
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(used)) << enemy;
    for (const int move : never) EXPECT_FALSE(seen.contains(move)) << enemy << " " << move;
  }
}

// A custom body counts its full-size mass at any size, so Goro takes a half-size one for heavy and butts it: he pulls
// it to his head as hard as a unit of its weight, not of its count.
TEST(PrimateFights, GoroButtsAHalfSizeCustomBodyNoHarderThanItsWeightAllows) {
  using Goro = GoroTheGiant::Fight;
  constexpr int kHumanoid = 88;
  // Butted with the whole pull, they were flung at 102-149 m/s.
  constexpr float kFastest = 60;
  // Counts battles with at least one butt, not single butts.
  int butts = 0;
  for (int seed = 1; seed <= 12 && butts < 3; ++seed) {
    lab::Arena arena(seed);
    arena.place(kGoro, {0, 0, -8});
    for (int i = 0; i < 3; ++i) arena.place(kHumanoid, {i - 1.f, 0, 8}, 180, {.team = 2, .scale = 0.5f});
    arena.startBattle();
    const lab::BattleReport report = lab::watchBattle(arena.scene(), 40);
    // A battle without a butt says nothing about its force and is passed over, speed and all.
    if (!report.fightStates.at(kGoro).contains(static_cast<int>(Goro::HeadButt))) continue;
    ++butts;
    // The fastest speed is that of the whole battle, so bodies thrown by his other moves must keep
    // below the limit too.
    EXPECT_LT(report.fastest.metresPerSecond, kFastest) << "seed " << seed;
  }
  // Without this the test would pass if he stopped butting such bodies; three of at most twelve
  // battles must show it.
  EXPECT_EQ(butts, 3);
}

// Saved attachments know a body by its number: each hand and its fingers come after the arm that carries them.
TEST(PrimateFights, GorosHandsAndFingersAreNumberedAfterTheirArms) {
  lab::Arena arena;
  const Rig& rig = arena.place(kGoro, {}).object().get<Rig>();
  const std::vector<RigidBody*> numbered = rig.numberedBodies();
  // Stops the test here if the count is wrong, as the checks below index up to 16.
  ASSERT_EQ(numbered.size(), 17U);
  // Numbers start at one and the list at zero, so number 12 is found at index 11.
  EXPECT_EQ(numbered[11], &rig.body("fistR")) << "12 is the right hand, where other apes have the left upper arm";
  EXPECT_EQ(numbered[12], &rig.body("fingersR"));
  EXPECT_EQ(numbered[13], &rig.body("upperArmL"));
  EXPECT_EQ(numbered[16], &rig.body("fingersL"));
}

// A fixed box cannot be lifted or swung: what he grabs of it slips from his hand, and the forces of his holds, which
// would throw him over his own fist, never start.
TEST(PrimateFights, GoroLetsGoOfAFixedBoxAndLivesThroughHisFight) {
  using Goro = GoroTheGiant::Fight;
  constexpr int kFixedBox = 112;
  lab::Arena arena(2);
  const Ref<IAnimal> goro = arena.place(kGoro, {0, 0, -8});
  // Two staggered rows: x runs from -4 to 3.5 in steps of 1.5, and z alternates between 4 and 6.
  for (int i = 0; i < 6; ++i) arena.place(kFixedBox, {i * 1.5f - 4, 0, 4 + i % 2 * 2.f}, 180, {.team = 2});
  arena.startBattle();
  const std::set<int> seen = lab::watchBattle(arena.scene(), 60).fightStates[kGoro];
  // He must have grabbed at a box at all, or the missing holds below would prove nothing.
  EXPECT_TRUE(seen.contains(static_cast<int>(Goro::Grab)));
  for (const Goro held : {Goro::Pound, Goro::HeadButt, Goro::ThrowBehind, Goro::FloorSmash, Goro::SpinThrow})
    EXPECT_FALSE(seen.contains(static_cast<int>(held))) << static_cast<int>(held);
  EXPECT_TRUE(goro && goro->isAlive());
}

TEST(PrimateFights, ADeadGoroLetsGoOfWhatHeHoldsAndGrabsNoMore) {
  lab::Arena arena;
  const Ref<IAnimal> goro = arena.place(kGoro, {});
  arena.place(kKingKhung, {0, 0, 6}, 180, {.team = 2, .aiOverride = AnimalPropsOverride::kStayIdle});
  const Ref<ClawHook> grab = goro->object().get<Rig>().get<ClawHook>("grab");
  arena.startBattle();
  // The kill has to come while the hook is really in something, so the test waits for that and not
  // for the grabbing state.
  ASSERT_TRUE(arena.runUntil([&] { return grab->isPiercing(); }, 30));
  goro->kill();
  arena.run(0.1f);
  EXPECT_FALSE(grab);
}

}  // namespace
}  // namespace tussle
