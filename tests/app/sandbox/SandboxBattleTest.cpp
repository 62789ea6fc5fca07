/*
 * Plays battles from the editor's first tap to their end and checks what they leave behind. The
 * usual path is to pick and place, copy the map, start, end the battle, then save again and
 * compare with the copy. In between the tests read state that the whole game shares, such as
 * gameClock and IAnimal::animalRegister. The short waits after a start or an end give the screens
 * time to change over before the next check.
 */
#include "app/sandbox/PlayedSandbox.h"
#include "content/text/TextFile.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/shop/ShopManager.h"
#include "sandbox/spawners/Spawner.h"
#include "shell/prompts/Adverts.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {
namespace {

class SandboxBattleScreens : public PlayedSandbox {
protected:
  // One soldier for each of two teams. The picked unit stays in hand when the team changes, so a
  // single pick serves both taps.
  void placeDuel() {
    pick("units", "humans", "romanus");
    tapGround(-12, 6);
    ui->press("changeTeam");
    tapGround(5, -10);
  }
};

/// Stored units stand where they were placed, give or take their sway.
void expectSameThings(const std::vector<MapUnitRecord>& actual, const std::vector<MapUnitRecord>& expected) {
  // The sizes must agree before the loop, which reads expected at the indices of actual. A failure
  // here leaves this helper, and the calling test still goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].unitPrefabIndex, expected[i].unitPrefabIndex);
    EXPECT_EQ(actual[i].team, expected[i].team);
    // Settings must match exactly; the position alone has a tolerance.
    EXPECT_EQ(actual[i].props, expected[i].props);
    EXPECT_TRUE(isNear(actual[i].getPosition(), expected[i].getPosition(), 0.01f));
  }
}

TEST_F(SandboxBattleScreens, ThePlayerBuildsABattleFightsItAndComesBack) {
  enterSandbox();
  // Saves before comparing, so that the map is checked against what stands in the scene now and
  // not against an earlier save.
  const auto expectSceneToHold = [](const SandBoxMap& expected) {
    mainScript().saveMap();
    expectSameThings(map().animals, expected.animals);
    expectSameThings(map().buildingParts, expected.buildingParts);
  };

  pick("units", "humans", "romanus");
  for (const float z : {-3, -1, 1, 3}) tapGround(-12, z);
  ui->press("changeTeam");
  tapGround(6, 0);
  pick("building", "stone", "stone1069");
  for (const float x : {-8, -4, 0}) tapGround(x, 9);
  EXPECT_THAT(ui->textOf("teamStats/green"), testing::EndsWith("/4"));
  EXPECT_THAT(ui->textOf("teamStats/red"), testing::EndsWith("/1"));
  // A copy, since map() returns the live map that later steps change.
  const SandBoxMap built = map();
  ASSERT_EQ(built.buildingParts.size(), 3u);

  // The last four placements are the three stones and the one red soldier, so four steps back
  // empty the red army and leave the four green soldiers.
  press({"undo", "undo", "undo", "undo"});
  ui->wait(0.2f);
  EXPECT_EQ(ui->textOf("teamStats/red"), "0/0");
  // With one army empty, start leads to a message instead of a battle. Going through it must not
  // lose the undone steps, as all four are redone next.
  press({"start", "needArmies/ok", "redo", "redo", "redo", "redo"});
  expectSceneToHold(built);

  press({"maps", "mapMenu/save"});
  // Finishing the typed name already saves the map, so saveAs/ok is not pressed.
  ui->type("saveAs/name", "Ambush");
  ui->press("mapSaved/ok");

  startBattle();
  ASSERT_TRUE(SandboxMainScript::BATTLE_IN_PROGRESS);
  EXPECT_FALSE(ui->isShown("palette"));
  const Ref<IAnimal> scout = IAnimal::animalRegister.front();
  // The first tap lands on the unit and selects it, the next one on open ground and sends it
  // there.
  ui->tap(onScreen(scout->getHeightReferencePos()));
  tapGround(-12, -9);
  EXPECT_EQ(scout->mode, AIMode::FORCE_WALK_TO_DESTINATION);

  // Measures how far the game's clock moves during one second of waiting. The wait itself does not
  // follow that clock, or it would never end while the battle is paused.
  const auto passesInASecond = [this] {
    const float before = now();
    ui->wait(1);
    return now() - before;
  };
  ui->press("slow");
  EXPECT_NEAR(passesInASecond(), 0.5f, 0.01f);
  ui->press("pause");
  EXPECT_EQ(passesInASecond(), 0);
  EXPECT_FALSE(ui->find<Button>("slow").isSelected());
  // Pausing has cleared the slow button, so going on brings back full speed and not the half speed
  // from before.
  ui->press("pause");
  EXPECT_NEAR(passesInASecond(), 1, 0.01f);

  // Four soldiers against one make victory the expected end; the 90 seconds are just an upper
  // bound.
  ASSERT_TRUE(ui->waitUntil([this] { return ui->isShown("victory"); }, 90));
  ui->press("victory/end");
  ui->wait(0.4f);
  expectSceneToHold(built);

  press({"maps", "mapMenu/new"});
  expectSceneToHold(SandBoxMap());
  // Starts again from the main menu, so the map loaded next has to come from storage and not from
  // what the scene still held.
  enterSandbox();
  press({"maps", "mapMenu/load", "map1/load"});
  ui->wait(0.2f);
  expectSceneToHold(built);
  EXPECT_EQ(map().mapName, "Ambush");
}

TEST_F(SandboxBattleScreens, UnitsThatTheEditorLetStandCloseTogetherComeBackWhereTheyStood) {
  // Soldiers shoulder to shoulder, and brachiosaurs whose necks reach over each other.
  enterSandbox();
  // The brachiosaurus has to be bought otherwise, and picking it would not put it in hand.
  ShopManager::unlockAllForThisRun();
  pick("units", "humans", "romanus");
  // From -3 to 3 in steps of 0.5 gives 13 soldiers; with two brachiosaurs and the one unit of the
  // other team that makes the 16 expected below.
  for (float z = -3; z <= 3; z += 0.5f) tapGround(2, z);
  pick("units", "dinosaurs", "brachiosaurus");
  for (const float x : {-12, -8}) tapGround(x, -6);
  ui->press("changeTeam");
  tapGround(8, 8);
  mainScript().saveMap();
  const SandBoxMap built = map();
  ASSERT_EQ(built.animals.size(), 16u);

  startBattle();
  press({"stop", "endBattle/end"});
  ui->wait(0.4f);
  // Nothing may be pushed apart on the way back, even where bodies overlap, and so the player gets
  // no notice either.
  EXPECT_EQ(mainScript().restoreProblems().movedApart, 0);
  EXPECT_FALSE(ui->isShown("notice"));
  mainScript().saveMap();
  expectSameThings(map().animals, built.animals);
}

TEST_F(SandboxBattleScreens, TheQuestionHoldsTheBattleAndEitherAnswerLetsTimeRunAgain) {
  enterSandbox();
  placeDuel();
  // The place is looked up while the button is still at rest, because the tap has to hit that
  // point after start has set the buttons moving.
  const Vec2 erase = ui->reach("erase");
  ui->press("start");
  ui->tap(erase);  // The editor's buttons are still sliding away.
  ui->wait(0.4f);

  // Slow is pressed first to show that cancelling the question returns to full speed, not to the
  // speed chosen before it.
  press({"slow", "stop"});
  EXPECT_EQ(gameClock.timeScale, 0);
  ui->press("endBattle/cancel");
  EXPECT_EQ(gameClock.timeScale, 1);
  press({"stop", "endBattle/end"});
  ui->wait(0.4f);
  EXPECT_EQ(gameClock.timeScale, 1);
  // The tap on the sliding erase button must not have left the editor in its deleting mode.
  EXPECT_FALSE(ui->isShown("deleteSign"));
  press({"exit", "exitPopUp/leave"});
  EXPECT_TRUE(ui->waitUntil([] { return Scene::current().name() == kMainMenuScene; }, 3));
}

TEST_F(SandboxBattleScreens, NothingIsHurtInTheEditorSoTheMapLosesNoUnit) {
  enterSandbox();
  placeDuel();
  startBattle();
  press({"stop", "endBattle/end"});
  ui->wait(0.4f);
  ASSERT_EQ(IAnimal::animalRegister.size(), 2u);

  // The restored units touch as a battle's leftovers might: by a hit, a contact, a fall.
  const Ref<IAnimal> green = IAnimal::animalRegister.front(), red = IAnimal::animalRegister.back();
  ASSERT_NE(green->getTeam(), red->getTeam());
  // Deals the same huge damage along three paths, to the processor with a hitter, to every damage
  // zone, and as extra damage. Each would have to be stopped on its own, so a guard on one path
  // alone fails the test.
  green->getDamageProcessor().processDamage(1e6f, randomHitterCode(), red);
  const RigidBody& hitter = *red->object().findInChildren<RigidBody>();
  for (DamageTaker* zone : green->object().findAllInChildren<DamageTaker>()) {
    zone->dealDirectDamage(1e6f, hitter, red);
  }
  green->getDamageProcessor().processDamageExtra(1e6f);
  ui->wait(0.5f);
  EXPECT_TRUE(green->isAlive());
  EXPECT_EQ(IAnimal::animalRegister.size(), 2u);
  mainScript().saveMap();
  EXPECT_EQ(map().animals.size(), 2u);

  startBattle();
  // The amount that did nothing in the editor now kills, which proves that the protection ends
  // with the start and that the blows above were strong enough.
  green->getDamageProcessor().processDamageExtra(1e6f);
  EXPECT_FALSE(green->isAlive()) << "a battle hurts again";
}

TEST_F(SandboxBattleScreens, ThePlayerIsToldWhenSpawnersMayAddMoreThanTheCapAllows) {
  enterSandbox();
  // Both maps hold the same duel and differ in their spawner. A total of 5 stays within the cap
  // and brings no notice; a total of 100000 can pass it, and the notice then names the cap.
  const std::string duel = "units 33 -12 6 team=1\nunits 33 5 -10 team=2\n";
  for (const auto& [name, spawner] : {std::pair{"Bounded", "spawner 33 0 20 total=5"},
                                      std::pair{"Endless", "spawner 33 0 20 total=100000 period=5"}}) {
    SandBoxMap stored = readMapText(parseStatements(duel + spawner));
    stored.mapName = name;
    SandBoxMapPersister::saveMap(stored);
  }
  press({"maps", "mapMenu/load", "map1/load"});
  ui->wait(0.2f);
  ASSERT_EQ(map().mapName, "Bounded");
  startBattle();
  EXPECT_FALSE(ui->isShown("notice"));

  press({"stop", "endBattle/end"});
  ui->wait(0.4f);
  press({"maps", "mapMenu/load", "map2/load"});
  ui->wait(0.2f);
  ASSERT_EQ(map().mapName, "Endless");
  startBattle();
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr(std::to_string(Spawner::kMostLivingSpawned)));
}

TEST_F(SandboxBattleScreens, ATimeLimitCountsDownToDefeatAndTheFlagMustStand) {
  enterSandbox();
  placeDuel();
  openSetting("victory");
  press({"captureTheFlag", "winAfter/toggle", "loseAfter/toggle"});
  // After both toggles no time limit for winning is left, which is why the victory timer stays
  // hidden in the battle.
  EXPECT_EQ(mainScript().getWinAfterTime(), MapSettings::kNoTimeLimit);
  ui->type("loseAfter/seconds", "2");
  // No flag stands yet, so start ends in a message; the battle can begin once the flag is placed
  // below.
  press({"victoryPopUp/ok", "start", "needFlag/ok"});

  pick("building", "fixtures", "CaptureFlag");
  tapGround(8, 8);
  startBattle();
  EXPECT_FALSE(ui->isShown("victoryTimer"));
  // startBattle() has already waited 0.4 seconds, yet the timer must still read the full 2.
  EXPECT_EQ(ui->textOf("defeatTimer/seconds"), "2");
  EXPECT_TRUE(ui->waitUntil([this] { return ui->isShown("defeat"); }, 6));
}

TEST_F(SandboxBattleScreens, ACampaignBattleOffersOnlyTheAllowedUnitsAndLeavesWithItsVictory) {
  enterSandbox();
  // The team changes before placing, so the stored soldier is the opponent and the player's own
  // side is still empty.
  ui->press("changeTeam");
  pick("units", "humans", "romanus");
  tapGround(8, 0);
  openSetting("locks");
  press({"locksPopUp/romanus/toggle", "locksPopUp/ok"});
  openSetting("victory");
  ui->press("winAfter/toggle");
  ui->type("winAfter/seconds", "1");
  mainScript().saveMap();
  SandBoxMapPersister::saveMap(map(), scratchFolder() / "map");

  // The file and the name of the battle must be set before the scene loads, as the scene takes
  // them up while starting.
  SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(scratchFolder() / "map", "Trial1");
  SceneDirector::current().load(kSandboxScene);
  ui->wait(1);
  for (const char* tool : {"maps", "top/settings", "changeTeam", "teams", "building", "properties"})
    EXPECT_FALSE(ui->isShown(tool)) << tool;
  EXPECT_FALSE(ui->isShown("romanus"));
  pick("units", "dinosaurs", "brachiosaurus");  // It has not been bought.
  tapGround(-12, 0);
  startBattle();
  ASSERT_TRUE(ui->waitUntil([this] { return ui->isShown("campaignVictory"); }, 6));
  // Stops the game's clock to show that leaving for the menu does not depend on game time.
  gameClock.timeScale = 0;
  ui->press("campaignVictory/leave");
  EXPECT_TRUE(ui->waitUntil([] { return Scene::current().name() == kMainMenuScene; }, 3));
  EXPECT_EQ(preferences().getInt(ReklamaManager::NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA), 1);
  // The victory is recorded under the name given to INIT_CUSTOM_BATTLE.
  EXPECT_EQ(ShopManager::shopRegistry().GetInt("Trial1"), SandBoxCustomBattleInit::VICTORY_VALUE);
}

}  // namespace
}  // namespace tussle
