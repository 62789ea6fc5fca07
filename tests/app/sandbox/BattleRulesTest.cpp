/*
 * Plays battles in a simulated sandbox scene and checks what a start needs, what decides a battle,
 * how spawners keep to their limits and what becomes of the fallen. A case usually writes its map
 * as text, opens it on the bench, starts the battle and lets simulated time pass before it reads
 * the outcome, the living or the bodies. Units are looked up by their place in a global register
 * which the dead leave, so an index can mean another unit after a kill. A map line without team=
 * belongs to team 2.
 */
#include <fmt/format.h>

#include "content/landscapes/Landscapes.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "lab/units/Arena.h"
#include "lab/units/SandboxBench.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/spawners/Spawner.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "support/StoredFiles.h"
#include "support/ui/UiDriver.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/common/LooseThings.h"
#include "weapons/projectiles/SpearAsProjectile.h"

namespace tussle {
namespace {

using enum BattleOutcome;

/// Two soldiers who stand where they are and never see each other.
const std::string kStandOff = "units 33 -20 0 team=1 yaw=90 ai=idle range=1\nunits 33 20 20 ai=idle range=1\n";

// The index counts the living in the order of the register, and at() throws when it is past the
// end. Keep the returned reference, not the index, to follow one unit beyond its death.
IAnimal& unit(std::size_t index) {
  return *IAnimal::animalRegister.at(index);
}

Vec2 onScreen(const Vec3& point) {
  return Camera::main()->worldToScreenPoint(point);
}

class BattleRules : public testing::Test {
protected:
  // Cases that fight more than once on the same bench end the running battle before they call this
  // again.
  void fight(const std::string& map) {
    bench_.open(map);
    bench_.startBattle();
  }
  int living(int team) { return bench_->mainScript.countTeam(team).unitCount; }
  // Counts the fallen as well, until their corpses are removed, so it differs from living().
  std::size_t spawnedBodies() { return bench_->placedThings.spawnedItems->children().size(); }

  lab::SandboxBench bench_;
};

// Two armies are not enough when neither is team 1, as the second map shows. A spawner can stand
// for an army, as in the last map, but one set to make 71 or the block 1064 leaves its side empty.
TEST_F(BattleRules, AStartNeedsBothArmiesAndTheFlagThatItsRulesAskFor) {
  const std::pair<std::string, BattleStart> cases[] = {
      {"units 33 0 0 team=1", BattleStart::NeedsBothArmies},
      {"units 33 0 0 team=2\nunits 33 9 0 team=3", BattleStart::NeedsBothArmies},
      {"units 33 0 0 team=1\nspawner 71 9 0 total=5", BattleStart::NeedsBothArmies},
      {"units 33 0 0 team=1\nspawner 1064 9 0 total=5", BattleStart::NeedsBothArmies},
      {kStandOff + "rules captureTheFlag", BattleStart::NeedsCaptureFlag},
      {"spawner 33 -9 0 team=1 total=1\nspawner 33 9 0 total=1", BattleStart::Started},
  };
  // The one map that does start a battle comes last, so no map is opened here while a battle is
  // running.
  for (const auto& [map, start] : cases) {
    bench_.open(map);
    EXPECT_EQ(bench_->battleStart.startBattle(), start) << map;
  }
}

TEST_F(BattleRules, TheSampleMapIsFoughtOutAndComesBackAsItWas) {
  bench_.open(SandBoxMapPersister::readMap(samplePath("SandBoxMap_Duel")));
  ASSERT_FALSE(bench_->mainScript.restoreProblems());
  bench_.startBattle();
  // This must be a copy: saveMap() below writes the scene back into the same map, and a reference
  // would compare that map with itself.
  const SandBoxMap before = bench_->mainScript.sandBoxMap;
  EXPECT_EQ(bench_.runUntilDecided(120), Defeat);
  EXPECT_EQ(bench_->battleStart.startBattle(), BattleStart::AlreadyRunning);

  bench_->battleEnd.endBattle();
  bench_.run(0.2f);
  bench_->mainScript.saveMap();
  EXPECT_EQ(bench_->mainScript.sandBoxMap.animals, before.animals);
  EXPECT_EQ(bench_->mainScript.sandBoxMap.buildingParts, before.buildingParts);
  EXPECT_EQ(std::pair(living(1), living(2)), std::pair(2, 1));
}

TEST_F(BattleRules, ABattleEndedAtOnceWakesNobodyInTheEditor) {
  fight(kStandOff);
  bench_.run(0.14f);
  bench_->battleEnd.endBattle();
  bench_.run(1);
  EXPECT_FALSE(unit(0).isAIOn());
}

TEST_F(BattleRules, TimersDecideInScaledTimeAndAreAnnouncedLater) {
  int announcements = 0;
  bench_->victoryChecker.announced.add([&] { ++announcements; });
  fight(kStandOff + "rules winAfter=3 loseAfter=100000");
  // None of the ten that run during the pause may count, or the three of winAfter would be used up
  // before the slow motion starts.
  bench_->timeSpeedControl.pauseTime();
  bench_.run(10);
  bench_->timeSpeedControl.toggleSlowMotion();
  bench_.run(5);
  // The slow motion also took the clock out of its pause, since the timer has moved. Five units of
  // running time took less than three from it.
  EXPECT_EQ(bench_->victoryChecker.victoryTime(), 1);
  // So distant a limit is reported as no time at all.
  EXPECT_EQ(bench_->victoryChecker.defeatTime(), std::nullopt);
  EXPECT_EQ(bench_.runUntilDecided(1.7f), Victory);
  // The outcome is known at once, but the listeners hear of it some time later, and just once.
  EXPECT_EQ(announcements, 0);
  bench_.run(3.1f);
  EXPECT_EQ(announcements, 1);

  bench_->battleEnd.endBattle();
  fight(kStandOff + "rules loseAfter=2");
  EXPECT_EQ(bench_.runUntilDecided(1.9f), Undecided);
  // This also shows that slow motion does not outlast a battle. It ran at less than 3/5 of normal
  // speed above, at which 1.9 + 1.2 = 3.1 would give less than 1.86 and not reach the limit of 2.
  EXPECT_EQ(bench_.runUntilDecided(1.2f), Defeat);
}

TEST(BattleTime, LeavingTheSceneEndsSlowMotion) {
  // The bench is a temporary, destroyed at the end of this statement, so the scene is already gone
  // when the global clock is read. The fixture's bench would still be alive then, which is why
  // this is a plain TEST.
  lab::SandboxBench()->timeSpeedControl.toggleSlowMotion();
  EXPECT_EQ(gameClock.timeScale, 1);
  EXPECT_EQ(gameClock.fixedStep, Clock::kDefaultFixedStep);
}

TEST_F(BattleRules, OnlyTheTouchOfThePlayersUnitCapturesTheFlag) {
  fight(kStandOff + "rules captureTheFlag\nblocks 1058 0 10 static");
  bench_.run(0.5f);
  unit(1).forceAnimalToRunToDestination({0, 0, 10});
  EXPECT_EQ(bench_.runUntilDecided(15), Undecided);
  // Without this check the undecided outcome above could simply mean that the enemy never reached
  // the flag.
  ASSERT_TRUE(isNear(horizontal(unit(1).getHeightReferencePos()), {0, 0, 10}, 2));
  // Under this rule the death of the last enemy does not win the battle either.
  unit(1).kill();
  EXPECT_EQ(bench_.runUntilDecided(2), Undecided);
  unit(0).forceAnimalToRunToDestination({0, 0, 10});
  EXPECT_EQ(bench_.runUntilDecided(20), Victory);
}

TEST_F(BattleRules, ASpawnerKeepsItsSideInTheBattleUntilItsLastUnitDies) {
  fight("units 33 -30 0 team=1 ai=idle range=1\nspawner 33 20 0 total=3 alive=1 delay=2 ai=idle range=1");
  bench_.run(1.9f);
  EXPECT_EQ(living(2), 0);
  // Each round kills the one living unit of the spawner. The dead leave the register, so unit(1)
  // is the newly made one every time, while the corpses stay and let spawnedBodies() grow from 1
  // to 3.
  for (std::size_t made = 1; made <= 3; ++made) {
    EXPECT_EQ(bench_.runUntilDecided(3), Undecided);
    ASSERT_EQ(living(2), 1);
    EXPECT_EQ(spawnedBodies(), made);
    unit(1).kill();
  }
  EXPECT_EQ(bench_.runUntilDecided(1.1f), Victory);
  bench_.run(11);
  EXPECT_EQ(spawnedBodies(), 0u);
}

TEST_F(BattleRules, ASpawnerWithoutAPeriodKeepsItsPaceAndItsTotal) {
  bench_.open(kStandOff + "spawner 33 0 0 team=3 total=6 delay=0 range=1");
  // The spawner already exists in the editor, so its settings can be changed between opening the
  // map and starting the battle.
  Spawner::spawners().at(0)->settings.spawnPeriod = 0;
  bench_.startBattle();
  bench_.run(0.6f);
  // A period of zero must mean neither one unit per frame nor none at all.
  EXPECT_THAT(living(3), testing::AllOf(testing::Ge(2), testing::Le(4)));
  // Twelve long frames of 0.25 give the spawner 3 more to catch up in, and it must still stop at
  // exactly six.
  for (int stall = 0; stall < 12; ++stall) bench_.scene().runFrame(0.25f);
  EXPECT_EQ(spawnedBodies(), 6u);
}

TEST_F(BattleRules, SpawnersWithoutLimitsStopAtTheCapUntilSomeFall) {
  std::string map = kStandOff;
  for (int i = 0; i < 25; ++i) {
    // Sets out five rows of five, 8 apart: i = 7 gives x = 2 * 8 - 16 = 0 and z = 1 * 8 + 40 = 48.
    map += fmt::format("spawner 33 {} {} team=3 total=100000 delay=0 period=0.2 ai=idle range=1\n", i % 5 * 8 - 16,
                       i / 5 * 8 + 40);
  }
  fight(map);
  EXPECT_TRUE(Spawner::mayOutgrowTheCap());
  bench_.run(3);
  EXPECT_EQ(living(3), Spawner::kMostLivingSpawned);
  for (IAnimal* spawned : PlacedThings::allIn<IAnimal>(bench_->placedThings.spawnedItems)) {
    // The count is taken anew before each kill, so the killing stops once ten places under the cap
    // are free.
    if (spawned->isAlive() && living(3) > Spawner::kMostLivingSpawned - 10) spawned->kill();
  }
  bench_.run(1);
  EXPECT_EQ(living(3), Spawner::kMostLivingSpawned);
}

TEST_F(BattleRules, AHivesBugsCountAgainstTheCapAndTheirCorpsesAreRemoved) {
  constexpr int kHive = 86;
  constexpr int kBugs = 12;
  std::string map = kStandOff;
  for (int i = 0; i < 4; ++i) {
    map += fmt::format("spawner {} {} 40 team=3 total=100000 delay=0 period=0.2 ai=idle range=1\n", kHive, i * 10 - 15);
  }
  fight(map);
  bench_.run(5);
  // A hive brings its bugs all together. If one is let in when a single place is left, the count
  // may reach (cap - 1) + 12 = cap + 11, but no more.
  EXPECT_LE(living(3), Spawner::kMostLivingSpawned + kBugs - 1);
  EXPECT_GE(living(3), Spawner::kMostLivingSpawned);

  // With the total at zero nothing replaces the units killed below. Otherwise the spawners would
  // refill the field and the bodies would never come down to none.
  for (Spawner* spawner : Spawner::spawners()) spawner->settings.maxUnitsToBeSpawned = 0;
  for (IAnimal* spawned : PlacedThings::allIn<IAnimal>(bench_->placedThings.spawnedItems)) {
    if (spawned->isAlive()) spawned->kill();
  }
  bench_.run(12);
  EXPECT_EQ(spawnedBodies(), 0u) << "every hive and bug that fell is gone";
}

TEST_F(BattleRules, ASpawnedUnitsSpearInTheGroundGoesWithItsCorpseAndAPlacedOnesStays) {
  fight(kStandOff + "spawner 33 0 40 team=3 total=1 delay=0 ai=idle range=1\n");
  bench_.run(1);
  IAnimal& spawned = *PlacedThings::allIn<IAnimal>(bench_->placedThings.spawnedItems).at(0);
  // The spear starts 3 to the side of the thrower and 2 up, and flies steeply down, so it lands
  // beside the unit. The Ref turns false once the spear is destroyed, which the last checks rely
  // on.
  const auto throwDown = [](IAnimal& thrower) {
    const Vec3 velocity{0, -10, 2};
    const Vec3 from = thrower.animalInfo->position() + Vec3(3, 2, 0);
    return Ref<Object>(throwSpear(thrower, {from, lookRotation(velocity)}, velocity).object());
  };
  const Ref<Object> spawnedOnes = throwDown(spawned);
  const Ref<Object> placedOnes = throwDown(unit(0));
  bench_.run(1);
  ASSERT_TRUE(spawnedOnes && spawnedOnes->isUnder(looseThings())) << "it lies in the ground, apart from its thrower";
  ASSERT_TRUE(placedOnes && placedOnes->isUnder(looseThings()));

  // From here on the reference must not be used, because the corpse is destroyed during the run
  // that follows.
  spawned.kill();
  bench_.run(12);
  EXPECT_EQ(spawnedBodies(), 0u);
  EXPECT_FALSE(spawnedOnes);
  EXPECT_TRUE(placedOnes);
}

TEST_F(BattleRules, ASpawnerAtTheFootOfACliffSendsOutNoUnitWithItsBodySunkInTheRock) {
  // Facing the cliff of "chasm", a brachiosaur made on the spawner would have its body in the rock, and the ground
  // would push it out over the edge.
  constexpr int kChasm = 9;
  fight("landscape 9\nunits 33 -3 -21 team=1 ai=idle range=1\nspawner 73 -3 -21 yaw=0 total=1 delay=0 ai=idle range=1");
  // Stops at the first step that shows a body, so the position is read before the ground has time
  // to push the unit out. The limit of 50 steps turns a spawner that makes nothing into a failed
  // check instead of an endless loop.
  for (int step = 0; step < 50 && spawnedBodies() == 0; ++step) bench_.run(lab::kStep);
  ASSERT_EQ(spawnedBodies(), 1u);
  const IAnimal& spawned = *PlacedThings::allIn<IAnimal>(bench_->placedThings.spawnedItems).front();
  const Vec3 body = spawned.rigidBodyControlScript->position();
  EXPECT_GT(body.y, soilHeight(kChasm, {body.x, body.z}));
}

TEST_F(BattleRules, AnEnemyWhoWalksIntoASpawnerSwitchesItOff) {
  fight("units 33 -8 0 team=1 yaw=90 ai=idle\nspawner 33 0 0 yaw=270 total=5 delay=100 capturable");
  EXPECT_EQ(bench_.runUntilDecided(2), Undecided);
  // The destination lies just beyond the spawner, so the way leads into it. With a delay of 100 no
  // unit appears in this time, and the victory can come only from the spawner being switched off.
  unit(0).forceAnimalToRunToDestination({1, 0, 0});
  EXPECT_EQ(bench_.runUntilDecided(15), Victory);
}

TEST_F(BattleRules, WhoeverFallsIntoTheChasmDies) {
  fight("landscape 9\nunits 33 -30 0 team=1 ai=idle range=1\nunits 33 -16 30 yaw=90 ai=idle range=1 health=1000");
  bench_.run(0.5f);
  // The other unit idles more than 30 away with a range of 1, so it is not the one that kills the
  // walker.
  unit(1).forceAnimalToRunToDestination({12, 0, 30});
  EXPECT_EQ(bench_.runUntilDecided(30), Victory);
}

/// In the editor the field of "summit" has no walls and nothing dies: a unit that tumbles off its table lies in the
/// death net, and would live on out of reach once the battle began.
TEST_F(BattleRules, AUnitThatFellOffACliffInTheEditorDiesAsTheBattleBegins) {
  bench_.open(
      "landscape 18\nunits 33 -5 0 team=1 ai=idle range=1\nunits 33 5 0 team=1 ai=idle range=1\n"
      "units 33 0 5 ai=idle range=1");
  IAnimal& fallen = unit(0);
  // One offset is applied to every body of the unit, so its parts keep their places relative to
  // each other.
  const Vec3 drop = Vec3(60, -50, 0) - fallen.rigidBodyControlScript->position();
  for (RigidBody* body : fallen.object().findAllInChildren<RigidBody>())
    body->object().setPosition(body->position() + drop);
  bench_.run(2);
  ASSERT_LT(fallen.rigidBodyControlScript->position().y, battlefield("summit").deadlyBelow);
  EXPECT_TRUE(fallen.isAlive()) << "nothing dies in the editor";
  bench_.startBattle();
  bench_.run(0.5f);
  EXPECT_FALSE(fallen.isAlive());
  EXPECT_EQ(living(1), 1);
}

TEST_F(BattleRules, PathFindingLeadsRoundAWallThatStopsTheStraightWay) {
  const std::string map = R"(units 33 -8 0 team=1 yaw=90 health=10
                             units 33 8 0 yaw=270 ai=idle range=1 health=.1
                             blocks 1064 0 0 deep=8 high=2 scale=2 )";
  // The wall's line is left open at the end of the map text: "static" joins it as one more word,
  // while "\nrules" begins a new line and leaves the wall loose.
  const std::pair<std::string, BattleOutcome> cases[] = {
      {"static", Undecided}, {"static\nrules pathFinding", Victory}, {"\nrules pathFinding", Victory}};
  for (const auto& [rest, outcome] : cases) {
    fight(map + rest);
    EXPECT_EQ(bench_.runUntilDecided(30), outcome) << rest;
    bench_->battleEnd.endBattle();
  }
}

TEST_F(BattleRules, ABoxSelectsThePlayersUnitsAndTheLivingOnesTakeOrders) {
  UiDriver ui(bench_.scene());
  ui.pointer = PointerInput::kMouse;
  UnitSelector& selector = bench_->unitSelector;
  bench_.open("units 33 -8 0 team=1 yaw=90 count=5 ai=idle range=1\nunits 33 4 0 ai=idle range=1");
  ui.tap(onScreen(unit(0).getHeightReferencePos()));
  EXPECT_TRUE(selector.getSelectedAnimals().empty());

  bench_.startBattle();
  ui.wait(0.3f);
  // Remembered to show that dragging a box does not turn the camera.
  const Quat view = Camera::main()->object().rotation();
  selector.dragsBox = true;
  ui.drag({100, 100}, {1100, 700});
  EXPECT_EQ(Camera::main()->object().rotation(), view);
  EXPECT_EQ(selector.getSelectedAnimals().size(), 5u);

  // The dead unit leaves the register and the others move up: the four living soldiers are now 0
  // to 3 and the enemy, formerly 5, is 4.
  unit(0).kill();
  ui.rightClick(onScreen({-2, 0, 6}));
  EXPECT_EQ(unit(0).mode, AIMode::FORCE_WALK_TO_DESTINATION);
  // Four units form a square around the clicked point, filled along x first. With a separation of
  // 2, unit(1) would go to (-1, 5) and unit(2) to (-3, 7).
  const float half = unit(0).forcedMoveFinalDestinationSeparation() / 2;
  EXPECT_TRUE(isNear(unit(1).motionTarget->position(), {-2 + half, 0, 6 - half}, 0.05f));
  EXPECT_TRUE(isNear(unit(2).motionTarget->position(), {-2 - half, 0, 6 + half}, 0.05f));
  // A second click on the same spot turns the walk into a run.
  ui.rightClick(onScreen({-2, 0, 6}));
  EXPECT_EQ(unit(0).mode, AIMode::FORCE_RUN_TO_DESTINATION);
  ui.rightClick(onScreen(unit(4).getHeightReferencePos()));
  EXPECT_EQ(unit(3).mode, AIMode::FIGHT);
}

}  // namespace
}  // namespace tussle
