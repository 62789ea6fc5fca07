/*
 * Drives the logo, news, settings, campaign screens and tutorial of the real game, and checks what
 * they show as well as what they leave on disk. A second launch within a test stands for a
 * restart: the files stay while the process state begins anew. Several tests spoil or block a file
 * before or between launches and then look for the notice that tells the player. The parameterised
 * test at the end walks through the screens in each language and window size and looks for layout
 * faults.
 */
#include "app/PlayedGame.h"
#include "app/menu/Tutorial.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Folders.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "sandbox/campaigns/Campaigns.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/settings/GameSettings.h"
#include "support/StoredFiles.h"

namespace tussle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct MainMenuTest : PlayedGame {
  void press(const char* name, int times) {
    while (times-- > 0) ui->press(name);
  }

  // Writes the victory keys of maps 1 to `maps` and nothing else, so whatever gold follows was
  // paid by the campaign screens.
  static void win(const Campaign& campaign, int maps) {
    for (int map = 1; map <= maps; ++map) ShopManager::shopRegistry().SetInt(campaign.victoryKey(map), 7);
  }

  void openCampaign(const char* name) {
    ui->press("campaigns");
    ui->press(name);
  }

  // Ends in the main menu, where openCampaign has to start. With the overview showing one press of
  // back is enough; from a campaign's own screen it takes two.
  void leaveCampaign() {
    if (!ui->isShown("campaignOverview")) ui->press("back");
    ui->press("back");
    ui->wait(0.2f);
  }
};

TEST_F(MainMenuTest, TheLogoGivesWayAfterFourSecondsAndTheNewsShowOnce) {
  launch();
  // 3.7 s is still within the logo's time and 3.7 + 0.6 = 4.3 s is past it, which brackets the
  // four seconds without relying on an exact frame.
  ui->wait(3.7f);
  ui->screenshot("logo");
  EXPECT_EQ(Scene::current().name(), "Logo");
  ui->wait(0.6f);
  EXPECT_THAT(ui->textOf("news"), HasSubstr("Tussle!\nBuild"));

  // The tap cuts the logo short. The news were shown by the first launch, so this one must go
  // straight to the menu.
  launch();
  ui->tap({10, 10});
  ui->wait(0.5f);
  EXPECT_FALSE(ui->isShown("news"));
  EXPECT_FALSE(ui->isShown("discussion"));
  ui->press("quit");
  EXPECT_TRUE(Application::current().quitting);
}

TEST_F(MainMenuTest, SettingsStopAtTheirEndsAndSurviveARestart) {
  launchIntoMenu();
  ui->press("settings");
  // Going back from the first language changes nothing, so the one step forward lands on the
  // second, German, in which the texts below are expected.
  press("language/previous", 1);
  press("language/next", 1);
  press("gore/previous", 1);
  EXPECT_EQ(ui->textOf("gore"), "ANGESCHALTET");
  // The step up at full volume must be lost: three steps down then give 0.7, where a volume that
  // had gone past its end would give 0.8.
  press("globalVolume/next", 1);
  press("globalVolume/previous", 3);
  EXPECT_NEAR(AudioListener::volume(), 0.7f, 1e-5f);
  // Ten steps reach 0%, and the eleventh must not go below it.
  press("battleVolume/previous", 11);
  press("page/next", 1);
  press("resolution/next", 6);
  // The second press finds no further page: the camera settings used next are on the third.
  press("page/next", 2);
  press("panningSpeed/next", 5);
  press("rotateSpeed/previous", 1);
  // A chosen resolution is applied by ok and not while the player is still stepping through the
  // list.
  EXPECT_EQ(Application::current().resolution.x, 1920);
  ui->press("ok");
  EXPECT_EQ(Application::current().resolution.x, 1176);

  launchIntoMenu();
  EXPECT_NEAR(AudioListener::volume(), 0.7f, 1e-5f);
  EXPECT_EQ(Application::current().resolution.x, 1176);
  ui->press("settings");
  using Shown = std::vector<std::pair<const char*, const char*>>;
  // These values are read after the restart, so they come from the stored settings. Each entry of
  // the list is one page, in the order in which page/next shows them.
  for (const Shown& page :
       {Shown{{"language", "DEUTSCHE"}, {"gore", "ANGESCHALTET"}, {"globalVolume", "70%"}, {"battleVolume", "0%"}},
        Shown{{"resolution", "1176x664"}, {"shadows", "AN"}},
        Shown{{"panningSpeed", "x2"}, {"rotateSpeed", "x0.75"}, {"invertX", "AUS"}}}) {
    for (const auto& [name, value] : page) EXPECT_EQ(ui->textOf(name), value);
    ui->press("page/next");
  }
}

TEST_F(MainMenuTest, EveryCampaignPaysItsGoldOnceAndOpensTheNextPair) {
  launchIntoMenu();
  // The gold is a running total, so the order of the rows matters. The second row goes from 175 to
  // 350 and so adds 175; the last stays at 1395 because that campaign adds nothing.
  const std::tuple<const Campaign&, const char*, const char*> campaigns[] = {
      {kHumanSalvationCampaign, "humanSalvation", "175"},   {kRiseOfTheApesCampaign, "riseOfTheApes", "350"},
      {kFantasticBeastsCampaign, "fantasticBeasts", "655"}, {kLizardHellCampaign, "lizardHell", "960"},
      {kInsectStormCampaign, "insectStorm", "1395"},        {kDeadRisingCampaign, "deadRising", "1395"},
  };
  // With victories in the first campaign alone, pressing lizardHell leaves the overview up, as
  // that campaign is not open yet.
  win(kHumanSalvationCampaign, 7);
  openCampaign("lizardHell");
  EXPECT_TRUE(ui->isShown("campaignOverview"));
  leaveCampaign();

  for (const auto& [campaign, name, gold] : campaigns) {
    win(campaign, campaign.mapCount);
    openCampaign(name);
    // The first opening after the victories stays on the overview if the campaign has a bonus. The
    // second reaches the screen with the gold, and a bonus paid twice would make the total too
    // high.
    EXPECT_EQ(ui->isShown("campaignOverview"), campaign.bonus > 0) << name;
    leaveCampaign();
    openCampaign(name);
    EXPECT_EQ(ui->textOf("gold"), gold) << name;
    leaveCampaign();
  }
  // The keys are compared letter by letter, so the differing spellings of the first two have to
  // stay as they are.
  for (const char* marker : {"LizardHel9Cash", "LizardHell10Cash", "MHumanSalvation"}) {
    EXPECT_TRUE(ShopManager::shopRegistry().HasKey(marker)) << marker;
  }
}

TEST_F(MainMenuTest, ThePlayerIsToldOfProgressThatCannotBeReadOrSaved) {
  // Forty equal bytes are no progress file. They are written before the launch because the game
  // reads the file when it starts.
  writeFile(ShopManager::FILE_LOCATION(), Bytes(40, 9));
  const CapturedLog log;
  launch();
  ui->tap({10, 10});
  ui->wait(0.5f);
  ui->press("news/ok");
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("could not be read"));
  ui->press("notice/ok");

  std::filesystem::remove(ShopManager::FILE_LOCATION());
  // A directory that is not empty can be neither overwritten nor replaced by a file, so the next
  // save has to fail.
  std::filesystem::create_directories(ShopManager::FILE_LOCATION() / "in the way");
  win(kHumanSalvationCampaign, 2);
  openCampaign("humanSalvation");
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("could not be saved"));
  // The failure is told to the player and must not be logged as a fault as well.
  EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(MainMenuTest, TheKeysSwitchToAWindowForGoodAndAPresetTooLargeShowsWhatItGets) {
  launchIntoMenu();
  EXPECT_TRUE(Application::current().fullScreen);
  ui->pressKey(InputKey::F11);
  EXPECT_FALSE(Application::current().fullScreen);

  // Still being in a window after the relaunch shows that the key's choice was stored.
  launchIntoMenu();
  EXPECT_FALSE(Application::current().fullScreen);
  // Alt is posted as held down around the press of Enter and then released, or it would count as
  // held for the input that follows.
  Input::post(KeyInput{InputKey::Alt, true});
  ui->pressKey(InputKey::Enter);
  Input::post(KeyInput{InputKey::Alt, false});
  EXPECT_TRUE(Application::current().fullScreen);

  // The display shrinks before the settings open, so the label has to name the 1280x720 that the
  // player really gets.
  Application::current().displaySize = glm::ivec2(1280, 720);
  ui->press("settings");
  press("page/next", 1);
  EXPECT_EQ(ui->textOf("resolution"), "1280x720");
  press("resolution/next", 5);
  EXPECT_EQ(ui->textOf("resolution"), "1176x664");
}

TEST_F(MainMenuTest, ThePlayerIsToldOfASoundDeviceOrAProgressFileThatCannotBeHad) {
  std::filesystem::create_directories(ShopManager::FILE_LOCATION() / "in the way");
  launchIntoMenu();
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("could not be opened"));
  // Whatever stands in the file's place is left alone, not cleared away to make room.
  EXPECT_TRUE(std::filesystem::exists(ShopManager::FILE_LOCATION() / "in the way"));

  // With the path free again, the notice of the second launch can only be about the sound device.
  // The news were dismissed in the first launch and do not cover it.
  std::filesystem::remove_all(ShopManager::FILE_LOCATION());
  launch(Game::Sound::Missing);
  ui->tap({10, 10});
  ui->wait(0.5f);
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("No sound device"));
}

TEST_F(MainMenuTest, TheTutorialPagesBackAndSaysWhenItsButtonCloses) {
  launchIntoMenu();
  ui->press("tutorial");
  EXPECT_FALSE(ui->isShown("tutorialPanel/back"));
  ui->press("next");
  ASSERT_TRUE(ui->isShown(kTutorialPages[1]));
  ui->press("tutorialPanel/back");
  EXPECT_TRUE(ui->isShown(kTutorialPages[0]));
  EXPECT_EQ(ui->textOf("tutorialPanel/next"), "Next");
  // Starting from the first page, one press fewer than there are pages reaches the last, where the
  // button changes from Next to Close.
  press("next", static_cast<int>(kTutorialPages.size()) - 1);
  EXPECT_EQ(ui->textOf("tutorialPanel/next"), "Close");
  ui->press("next");
  EXPECT_FALSE(ui->isShown("tutorialPanel"));
}

TEST_F(MainMenuTest, SettingsKeptBesideTheMapsMoveToTheirOwnFolderOnce) {
  // The old place is the folder of the maps. The file has to exist before the launch, which is
  // when it is moved.
  const std::filesystem::path old = writableFolder() / "preferences";
  Preferences earlier;
  earlier.open(old);
  earlier.setInt("LANGUAGE_KEY", 2);
  launchIntoMenu();
  EXPECT_EQ(GameSettings::getLanguage(), 2);
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(configFolder() / "preferences"));
}

TEST_F(MainMenuTest, WhatSavesCutShortByACrashLeftIsGoneAtTheNextStart) {
  // No process has so high a number, so nothing is still writing these.
  const std::string leftover = ".saving-2147483647-1";
  // Both folders get a leftover, as maps and settings are saved in different ones.
  for (const auto& folder : {writableFolder(), configFolder()}) writeFile(folder / leftover, bytesOf("half a map"));
  launchIntoMenu();
  for (const auto& folder : {writableFolder(), configFolder()}) {
    EXPECT_FALSE(std::filesystem::exists(folder / leftover)) << folder;
  }
}

TEST_F(MainMenuTest, TheVolumesSayThatNothingCanBeHeardWithoutASoundDevice) {
  launchIntoMenu();
  ui->press("settings");
  EXPECT_THAT(ui->textOf("silence"), HasSubstr("No sound device"));
}

TEST_F(MainMenuTest, ThePlayerIsToldOfSettingsThatCannotBeSaved) {
  launchIntoMenu();
  const CapturedLog log;
  // The file gives way to a directory of the same name only after the launch, so reading the
  // settings went well and only the saving fails.
  std::filesystem::remove(configFolder() / "preferences");
  std::filesystem::create_directory(configFolder() / "preferences");
  for (const char* name : {"settings", "gore/next", "ok"}) ui->press(name);
  EXPECT_THAT(ui->textOf("notice"), HasSubstr("could not be saved"));
  EXPECT_THAT(log.faults, IsEmpty());
}

struct MenuLayout : MainMenuTest, testing::WithParamInterface<glm::ivec2> {};

TEST_P(MenuLayout, EveryScreenFitsInEveryLanguage) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    // Checks the layout and keeps a picture named after screen, language and window. Languages
    // count from 1 and their tags from 0, hence the subtraction.
    const auto look = [&](const std::string& screen) {
      EXPECT_THAT(ui->layoutFaults(), IsEmpty()) << screen << " in " << kLanguageTags[language - 1];
      ui->screenshot(fmt::format("{}-{}-{}", screen, kLanguageTags[language - 1], nameOfWindow(GetParam())));
    };
    // Without the files of the previous round the news show again, which the steps below expect.
    std::filesystem::remove_all(writableFolder());
    std::filesystem::remove_all(configFolder());
    launch();
    // Has to follow the launch, which starts with fresh process state and finds no stored
    // language.
    GameSettings::setLanguage(language);
    win(kHumanSalvationCampaign, 1);
    ui->setWindowSize(GetParam());
    ui->tap({10, 10});
    ui->wait(0.5f);
    look("news");
    ui->press("news/ok");
    look("menu");

    ui->press("campaigns");
    look("campaigns");
    ui->press("humanSalvation");
    look("maps");
    leaveCampaign();

    ui->press("settings");
    // Pairs a page with the control that leaves it. The keys are reached by their own tab, and ok
    // closes the settings.
    const std::pair<const char*, const char*> pages[] = {
        {"gameplay", "page/next"}, {"graphics", "page/next"}, {"camera", "keysTab"}, {"keys", "ok"}};
    for (const auto& [page, leave] : pages) {
      look(fmt::format("settings-{}", page));
      ui->press(leave);
    }

    ui->wait(0.2f);
    ui->press("tutorial");
    // Next is pressed on the last page too, where it closes the panel; were there more pages than
    // the list names, the panel would still be open afterwards.
    for (const std::string_view page : kTutorialPages) {
      ASSERT_TRUE(ui->isShown(page));
      look(fmt::format("tutorial-{}", page));
      ui->press("next");
    }
    EXPECT_FALSE(ui->isShown("tutorialPanel"));
  }
}

// The empty first argument leaves the suite without a prefix, and the window's name takes the
// place of a running number.
INSTANTIATE_TEST_SUITE_P(, MenuLayout, testing::ValuesIn(kLayoutWindows),
                         [](const auto& test) { return nameOfWindow(test.param); });

}  // namespace
}  // namespace tussle
