/*
 * Runs whole battles from fixed seeds and checks their reports. Armies are drawn up from strings
 * such as "33x20", twenty of unit 33, or from map text; `watchBattle` then runs the scene up to a
 * time limit and returns winner, damage, survivors and a hash. Index 0 of damage and survivors
 * belongs to the first side, which as a winner is number 1. Equal hashes stand for equal fights,
 * so several tests compare two runs instead of fixed figures.
 */
#include "lab/units/Battle.h"

#include "content/text/TextFile.h"
#include "engine/physics/Physics.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "sandbox/maps/MapText.h"
#include "shell/settings/GameSettings.h"
#include "support/TestSupport.h"
#include "support/Units.h"

namespace tussle::lab {
namespace {

// At scale 1 the fight gets up to 180 s to be decided; at other scales 20 s are enough to see both
// sides deal damage.
BattleReport legionAgainstTyrannosaur(int seed, bool gore, float scale = 1) {
  SandboxBattle battle(drawUp({"33x20", "8x1"}, scale), seed);
  gore ? GameSettings::setGoreOn() : GameSettings::setGoreOff();
  return watchBattle(battle.scene(), scale == 1 ? 180 : 20);
}

TEST(Battle, IsDecidedWithLossesOnBothSidesAndGoreChangesNothing) {
  const BattleReport report = legionAgainstTyrannosaur(1, true);
  EXPECT_NE(report.winner, 0);
  EXPECT_THAT(report.damage, testing::Each(testing::Gt(500)));
  EXPECT_LT(report.jointGapP99, 0.15f);
  EXPECT_EQ(legionAgainstTyrannosaur(1, false).hash, report.hash);
  // Another seed must give another hash, or the equality above would prove nothing.
  EXPECT_NE(legionAgainstTyrannosaur(2, false).hash, report.hash);
}

TEST(Battle, IsFoughtAtTheSmallestAndTheLargestScale) {
  for (const float scale : {0.5f, 2.f}) {
    EXPECT_THAT(legionAgainstTyrannosaur(1, true, scale).damage, testing::Each(testing::Gt(0))) << scale;
  }
}

TEST(Battle, AgainstAFixedBoxIsWonWithoutHarmToTheAttacker) {
  // The ape pounds on the box's top, and the mantis's claws catch it.
  for (const int attacker : {13, 108}) {
    SandboxBattle battle(drawUp({fmt::format("{}x1", attacker), "112x1"}), 1);
    const BattleReport report = watchBattle(battle.scene(), 60);
    EXPECT_EQ(report.winner, 1) << attacker;
    // Damage is counted for the side that deals it, so this is what the box did to its attacker.
    EXPECT_EQ(report.damage[1], 0) << attacker;
  }
}

TEST(Battle, ReportsTheBitesOfEachHeadBesideTheFightOfTheBody) {
  SandboxBattle battle(drawUp({"109x1", "33x6"}), 1);
  const BattleReport report = watchBattle(battle.scene(), 60);
  EXPECT_THAT(report.fightStates.at(109), testing::IsSupersetOf({1, 2, 3}));
  EXPECT_THAT(report.biteStates.at(109), testing::IsSupersetOf({1, 2, 1000}));
  // A unit without biting heads has no entry at all, rather than an empty one.
  EXPECT_FALSE(report.biteStates.contains(33));
}

TEST(Battle, OfACrowdIsTheSameOnAnyNumberOfThreadsAndItsDeadSleepWithTheirGear) {
  const auto fight = [](int threads) {
    // Set before the battle is built, so that the whole fight runs on this number of threads.
    setPhysicsThreads(threads);
    SandboxBattle battle(drawUp({"33x40", "33x40"}), 1);
    battle.scene().runFor(9);
    // Goes over a copy, so that the loop does not depend on the register staying the same as units
    // die.
    for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
      // Damage equal to the health that is left fells each unit, whatever it has lost so far.
      animal->damageProcessorScript->processDamageExtra(animal->damageProcessorScript->health);
    }
    battle.scene().runFor(20);
    // After 20 s no body may still be moving, neither the dead nor what they carried.
    EXPECT_EQ(physicsCounts().awakeBodies, 0);
    return physicsHash();
  };
  const std::uint64_t alone = fight(1);
  for (const int threads : {2, 4, 8, 14}) EXPECT_EQ(fight(threads), alone) << threads;
  // Later tests in this process would otherwise run on 14 threads.
  setPhysicsThreads(0);
}

// The two maps differ in the rule alone. The second unit idles behind the wall, so the first deals
// damage only if it finds its own way round.
TEST(Battle, UnitsGoRoundAWallOnlyWithPathFinding) {
  for (const bool pathFinding : {false, true}) {
    const std::string text = fmt::format(
        "landscape 1\n{}blocks 1070 0 0 yaw=90 wide=7 step=4,6,1 static\n"
        "units 33 -12 0 yaw=90 team=1\nunits 33 12 0 yaw=270 range=1 ai=idle\n",
        pathFinding ? "rules pathFinding\n" : "");
    SandboxBattle battle(readMapText(parseStatements(text, "wall")), 1);
    EXPECT_EQ(watchBattle(battle.scene(), 30).damage[0] > 0, pathFinding);
  }
}

TEST(Battle, CountsForASideOnlyWhatItDealtToTheOther) {
  // The player's soldier stands far off; the two enemy teams fight each other, and one of their soldiers falls dead.
  SandboxBattle battle(readMapText(parseStatements("units 33 -60 0 team=1 ai=idle range=1\n"
                                                   "units 33 0 0 team=2 count=3 range=20\n"
                                                   "units 33 0 4 yaw=180 team=3 count=3 range=20\n",
                                                   "feud")),
                       1);
  const Ref<IAnimal> fallen = IAnimal::animalRegister.back();
  const BattleReport report = watchBattle(battle.scene(), 15, [&fallen] {
    // Called repeatedly during the watch, so it checks that the unit still exists and lives.
    if (fallen && fallen->isAlive()) fallen->kill();
  });
  // The enemy side starts with six and loses one to the kill. Fewer than five means that its teams
  // really fought, and yet neither side may be credited with damage.
  EXPECT_LT(report.survivors[1], 5) << report.toJson();
  EXPECT_THAT(report.damage, testing::Each(0.f));
}

TEST(Battle, CountsForAFallenUnitWhatItsRocketsAndItsBombDealAndWhatLandsAfterTheVerdict) {
  // The legion's spears fell the rocket soldier while his first pair is in the air; the bomber's blast goes off after
  // her fuse has killed her. Her hooks alone deal a few dozen.
  bool isAnyAddedLater = false;
  for (const auto& [armies, seed] : {std::pair{std::array<std::string, 2>{"34x1", "33x10"}, 1},
                                     std::pair{std::array<std::string, 2>{"26x1", "33x2"}, 3}}) {
    SCOPED_TRACE(armies[0]);
    // Both runs use the same armies and seed, and differ only in how long they are watched after
    // the verdict.
    const auto fight = [&](float aftermath) {
      SandboxBattle battle(drawUp(armies), seed);
      return watchBattle(battle.scene(), 120, {}, aftermath);
    };
    const BattleReport atVerdict = fight(0);
    // The first army is a single unit, so its defeat means that it has fallen.
    ASSERT_EQ(atVerdict.winner, 2);
    const BattleReport after = fight(5);
    // More than hooks alone would deal, so the blast or the rockets must have been counted.
    EXPECT_GT(after.damage[0], 200);
    // Equality is allowed, as one of the pairs may have nothing land late; the flag asks for it
    // from at least one.
    EXPECT_GE(after.damage[0], atVerdict.damage[0]);
    isAnyAddedLater = isAnyAddedLater || after.damage[0] > atVerdict.damage[0];
    // Time, survivors and hash are fixed at the verdict; only damage may go on growing.
    EXPECT_EQ(after.seconds, atVerdict.seconds);
    EXPECT_EQ(after.survivors, atVerdict.survivors);
    EXPECT_EQ(after.hash, atVerdict.hash);
  }
  EXPECT_TRUE(isAnyAddedLater);
}

TEST(Battle, RefusesAnArmyThatMakesNoSense) {
  // Empty, without a count, a count of zero, trailing characters, and two well-formed entries
  // whose index is refused. The opposing army is valid, so the exception comes from the first.
  for (const char* army : {"", "33", "33x0", "33x2x", "71x1", "1064x1"}) {
    EXPECT_THROW(drawUp({army, "8x1"}), std::invalid_argument) << army;
  }
}

}  // namespace
}  // namespace tussle::lab
