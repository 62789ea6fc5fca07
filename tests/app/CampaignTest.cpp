/*
 * Plays campaign maps through the real screens: a map is started from its button, a recorded army
 * is placed by palette presses and ground taps, and the won battle is left for the main menu. The
 * helpers of the fixture call one another and stop at a failed ASSERT by returning, so a caller
 * wraps them in ASSERT_NO_FATAL_FAILURE or it would carry on in the wrong scene. Two shorter tests
 * fight no battle: one expects a notice for an unreadable map, the other buys a unit in the shop.
 */
#include "app/PlayedGame.h"
#include "content/text/TextFile.h"
#include "engine/render/Camera.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/campaigns/Campaigns.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/shop/ShopManager.h"

namespace tussle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Limit for waitUntil; a battle that never ends fails the test instead of hanging it.
constexpr float kLongestBattle = 150;

struct CampaignTest : PlayedGame {
  static SandboxMainScript& sandbox() { return *Scene::current().root().findInChildren<SandboxMainScript>(); }

  void awaitScene(const std::string& name) {
    ASSERT_TRUE(ui->waitUntil([&] { return Scene::current().name() == name; }, 10)) << name;
    ui->wait(1);
  }

  /// By the palette and taps on the ground, as a player would.
  void placeRecordedArmy(int map) {
    // The key that stores a victory also names the army's file, so changing a key means renaming
    // the file under data/armies.
    const std::string file = "data/armies/" + kHumanSalvationCampaign.victoryKey(map) + ".txt";
    const SandBoxMap army = readMapText(readStatements(testFile(file)));
    for (const MapUnitRecord& unit : army.animals) {
      ui->press(sandbox().placedThings->prefabsManager->getPrefab(unit.unitPrefabIndex)->name);
      ui->tap(Camera::main()->worldToScreenPoint(unit.getPosition()));
      ui->wait(0.1f);
    }
    // A tap that placed nothing would otherwise show up only as a lost battle. The budget check
    // holds the recording to what a player can afford.
    ASSERT_EQ(sandbox().countTeam(kPlayerTeam).unitCount, std::ssize(army.animals));
    EXPECT_LE(sandbox().countTeam(kPlayerTeam).value, sandbox().getPlayerBudgetLimit());
  }

  void winFromItsButton(int map) {
    ui->press(fmt::format("map{}", map));
    ASSERT_NO_FATAL_FAILURE(awaitScene("Sandbox"));
    ASSERT_FALSE(sandbox().restoreProblems());
    ASSERT_NO_FATAL_FAILURE(placeRecordedArmy(map));
    ui->screenshot(fmt::format("campaign{}", map));
    ui->press("start");
    // Either ending stops the wait, so a defeat does not sit out the whole limit.
    const auto isOver = [&] { return ui->isShown("campaignVictory") || ui->isShown("campaignDefeat"); };
    ASSERT_TRUE(ui->waitUntil(isOver, kLongestBattle));
    ui->press("campaignVictory/leave");
    ASSERT_NO_FATAL_FAILURE(awaitScene("MainMenu"));
  }

  void openHumanSalvation() {
    ui->press("campaigns");
    ui->press("humanSalvation");
  }

  bool isOpen(const char* map) { return ui->find(map).isInteractive(); }
};

TEST_F(CampaignTest, AVictoryPaysOnceAndOpensTheNextMapAlsoAfterARestart) {
  launchIntoMenu();
  openHumanSalvation();
  EXPECT_FALSE(isOpen("map2"));
  ASSERT_NO_FATAL_FAILURE(winFromItsButton(1));
  EXPECT_EQ(ui->textOf("reward"), "+5");
  ui->screenshot("campaign-return");

  // The first pass looks at the menu after the victory and then relaunches; the second looks at
  // the relaunched game. Gold that is still 5, not 10, shows that the reward was paid once.
  for (const bool restarted : {false, true}) {
    EXPECT_EQ(ui->textOf("gold"), "5") << restarted;
    EXPECT_TRUE(ui->isShown("map1/tick") && isOpen("map2") && !isOpen("map3")) << restarted;
    launchIntoMenu();
    openHumanSalvation();
    EXPECT_FALSE(ui->isShown("reward"));
  }
}

struct LaterMap : CampaignTest, testing::WithParamInterface<int> {};

TEST_P(LaterMap, IsWonByItsRecordedArmy) {
  launchIntoMenu();
  // Stores the victories of the earlier maps without playing them: for map 3 the keys of maps 1
  // and 2.
  for (int map = 1; map < GetParam(); ++map)
    ShopManager::shopRegistry().SetInt(kHumanSalvationCampaign.victoryKey(map), 7);
  openHumanSalvation();
  ASSERT_NO_FATAL_FAILURE(winFromItsButton(GetParam()));
  EXPECT_TRUE(kHumanSalvationCampaign.isWon(GetParam()));
}

// Map 1 is already played by the test of the reward above.
INSTANTIATE_TEST_SUITE_P(HumanSalvation, LaterMap, testing::Values(2, 3));

TEST_F(CampaignTest, AMapThatCannotBeReadIsReported) {
  launchIntoMenu();
  SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(scratchFolder() / "missing", "MHumanSalvation1");
  ui->press("sandbox");
  ASSERT_NO_FATAL_FAILURE(awaitScene("Sandbox"));
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("could not be read"));
}

TEST_F(CampaignTest, APurchaseOpensItsPadlock) {
  launchIntoMenu();
  ShopManager::shopRegistry().overrideGoldAmount(501);
  ui->press("sandbox");
  ASSERT_NO_FATAL_FAILURE(awaitScene("Sandbox"));
  for (const char* name : {"group", "groupMenu/dinosaurs", "triceratops"}) ui->press(name);
  ui->screenshot("shop-offer");
  ui->press("offer/buy");
  EXPECT_THAT(ui->layoutFaults(), IsEmpty());
  ui->screenshot("shop-confirm");
  ui->press("confirmPurchase/confirm");
  ui->screenshot("shop-bought");
  ui->wait(3);
  EXPECT_FALSE(ui->isShown("triceratops/padLock"));
  // A second unit that was not bought keeps its padlock, so the purchase opened one and not the
  // whole group.
  EXPECT_TRUE(ui->isShown("trex/padLock"));
}

}  // namespace
}  // namespace tussle
