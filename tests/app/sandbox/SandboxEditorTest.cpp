/*
 * Works the sandbox editor through its buttons, fields and pop-ups and checks what reaches the
 * map. Most tests enter a value on screen, confirm it, place something and read the settings back
 * from the stored record, so they cover the way from widget to file format and not the widget
 * alone. Since a placement takes the inputs as they stand at the tap, the order of entering and
 * tapping matters throughout. Other tests cover refusals, where the player must be told the reason
 * and the map must stay as it was.
 */
#include "app/sandbox/PlayedSandbox.h"
#include "engine/core/Folders.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/inputs/TypedNumber.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/shop/ShopManager.h"

namespace tussle {
namespace {

using SandboxEditor = PlayedSandbox;

TEST_F(SandboxEditor, APadlockLeadsToTheShopAndABoughtUnitOffersItsSkins) {
  enterSandbox();
  // Enough gold for the purchase below to succeed.
  ShopManager::shopRegistry().addGoldAmount(2001);
  pick("units", "dinosaurs", "trex");
  EXPECT_TRUE(ui->isShown("trex/padLock"));
  // Zero means that the placer holds no unit: pressing a locked one opens the offer and puts
  // nothing in hand.
  EXPECT_EQ(part<UnitPlacer>().getPrefabIndex(), 0);
  press({"offer/buy", "confirm"});
  ASSERT_TRUE(ui->waitUntil([this] { return !ui->isShown("offer"); }, 4));
  EXPECT_FALSE(ui->isShown("trex/padLock"));

  ui->press("dinosaurs/trex");
  // A unit with skins is still not in hand after its button is pressed; it takes the choice of a
  // skin.
  EXPECT_EQ(part<UnitPlacer>().getPrefabIndex(), 0);
  ui->press("skins/trex3");
  tapGround(-5, 0);
  ASSERT_EQ(map().animals.size(), 1u);
  // The record stores the index of the skin itself, while the palette keeps the button of the
  // whole unit selected.
  EXPECT_EQ(map().animals[0].unitPrefabIndex, 56);
  EXPECT_TRUE(ui->find<Button>("dinosaurs/trex").isSelected());
}

TEST_F(SandboxEditor, ConfirmingTheUnitPropertiesUnchangedLeavesThePlacementAsItWas) {
  enterSandbox();
  pick("units", "humans", "romanus");
  ui->choose("behaviour", 1);
  tapGround(-10, 6);
  // The first soldier was placed before the pop-up was ever opened, the next two after confirming
  // it once and twice. They stand at z 6, 0 and 3, far enough apart not to be refused.
  for (int i = 0; i < 2; ++i) {
    press({"properties", "unitProperties/ok"});
    tapGround(-10, 3.f * static_cast<float>(i));
  }
  ASSERT_EQ(map().animals.size(), 3u);
  const UnitSettings first = MapUnitRecordUtil::getUnitSettings(map().animals[0]);
  for (MapUnitRecord unit : map().animals) {
    const UnitSettings settings = MapUnitRecordUtil::getUnitSettings(unit);
    EXPECT_EQ(
        std::tuple(settings.aiOverride, settings.detectionRange, settings.healthMultiplier, settings.damageMultiplier),
        std::tuple(first.aiOverride, first.detectionRange, first.healthMultiplier, first.damageMultiplier));
  }
  // The loop shows just that the three agree. This pins the values themselves, so they cannot all
  // have changed together.
  EXPECT_EQ(std::pair(first.aiOverride, first.detectionRange), std::pair(1, 1000.f));
}

TEST_F(SandboxEditor, ClosingTheUnitPropertiesWithoutOkKeepsEverythingItOpenedWith) {
  enterSandbox();
  pick("units", "humans", "romanus");
  ui->choose("behaviour", 1);
  // Both ways of closing, by button and by Escape, must drop the three changes. The second round
  // also starts from values that the first one must have left alone.
  for (const bool byKey : {false, true}) {
    ui->press("properties");
    ui->choose("unitProperties/aiMode", 2);
    ui->type("unitProperties/detection", "250");
    ui->type("unitProperties/health", "3");
    byKey ? ui->pressKey(InputKey::Escape) : ui->press("unitProperties/close");
    EXPECT_FALSE(ui->isShown("unitProperties"));
    // Behaviour was set to 1 on the main screen and to 2 in the pop-up, so a 2 here would mean
    // that the pop-up wrote through before ok.
    EXPECT_EQ(ui->find<DropDown>("behaviour").value(), 1) << byKey;
  }
  tapGround(-10, 0);
  ASSERT_EQ(map().animals.size(), 1u);
  const UnitSettings unit = MapUnitRecordUtil::getUnitSettings(map().animals[0]);
  EXPECT_EQ(std::tuple(unit.aiOverride, unit.detectionRange, unit.healthMultiplier), std::tuple(1, 1000.f, 1.f));
}

TEST_F(SandboxEditor, EscapeClosesThePopUpInFrontAndEnterConfirmsIt) {
  enterSandbox();
  openSetting("limits");
  ui->pressKey(InputKey::Escape);
  EXPECT_FALSE(ui->isShown("limitsPopUp"));

  openSetting("limits");
  ui->type("limitsPopUp/budget", "250");
  // Finishing the entry in the field must not confirm the whole pop-up; that takes the separate
  // Enter below.
  EXPECT_TRUE(ui->isShown("limitsPopUp"));
  ui->pressKey(InputKey::Enter);
  EXPECT_FALSE(ui->isShown("limitsPopUp"));
  EXPECT_EQ(mainScript().getPlayerBudgetLimit(), 250);
}

TEST_F(SandboxEditor, APlacementThatIsRefusedSaysWhy) {
  enterSandbox();
  // Less than a velociraptor costs, so the first tap is refused for its price.
  mainScript().setPlayerBudgetLimit(5);
  pick("units", "dinosaurs", "velociraptor");
  tapGround(-10, 6);
  EXPECT_THAT(map().animals, testing::IsEmpty());
  EXPECT_THAT(ui->textOf("refusal"), testing::HasSubstr("budget"));

  mainScript().setPlayerBudgetLimit(MapSettings::kNoArmyLimit);
  tapGround(-10, 6);
  // The same point again: the first unit now occupies it, so this tap is refused and the count
  // stays at 1.
  tapGround(-10, 6);
  EXPECT_EQ(map().animals.size(), 1u);
  EXPECT_THAT(ui->textOf("refusal"), testing::HasSubstr("in the way"));
  ui->wait(3);
  EXPECT_FALSE(ui->isShown("refusal"));
}

TEST_F(SandboxEditor, WhatIsPlacedTakesTheInputsOfTheScreen) {
  enterSandbox();
  press({"teams", "team5/select"});
  pick("units", "dinosaurs", "velociraptor");
  tapGround(-10, 6);
  // The left end of the slider is the smallest scale, 0.5, not zero.
  ui->slide("scale", 0);
  EXPECT_EQ(ui->textOf("scaleSign"), "Unit scale: 0.50");
  // A quarter of the slider is a quarter turn, the 90 degrees checked below.
  ui->slide("orientation", 0.25f);
  ui->choose("behaviour", 2);
  ui->press("properties");
  EXPECT_EQ(ui->textOf("unitProperties/detection"), "1000");
  // A negative multiplier is not kept; the record ends up with the lowest one allowed, 0.01.
  ui->type("unitProperties/health", "-5");
  ui->press("unitProperties/ok");
  tapGround(-10, 0);

  ASSERT_EQ(map().animals.size(), 2u);
  // The unit placed before the pop-up was opened has the same range as the one placed after it, so
  // the default does not depend on opening it.
  EXPECT_EQ(MapUnitRecordUtil::getUnitSettings(map().animals[0]).detectionRange, 1000);
  const UnitSettings unit = MapUnitRecordUtil::getUnitSettings(map().animals[1]);
  EXPECT_EQ(std::tuple(unit.team, unit.aiOverride, unit.detectionRange, unit.healthMultiplier, unit.scale),
            std::tuple(5, 2, 1000.f, 0.01f, 0.5f));
  EXPECT_TRUE(isNear(map().animals[1].getQuaternion(), fromYaw(90), 1));

  pick("building", "fixtures", "spawner");
  // Three entries that cannot be stored as typed. The total exceeds an int and becomes the largest
  // int, a lone minus sign is no number and becomes 0, and a delay of 0.01 is raised to 0.2.
  ui->type("spawnerPopUp/total", "99999999999999");
  ui->type("spawnerPopUp/ofType", "-");
  ui->type("spawnerPopUp/delay", "0.01");
  ui->press("spawnerPopUp/ok");
  ui->choose("blockMode", 1);
  tapGround(0, -6);
  ASSERT_EQ(map().buildingParts.size(), 1u);
  EXPECT_TRUE(MapUnitRecordUtil::getIsStatic(map().buildingParts[0]));
  const SpawnerSettings spawner = MapUnitRecordUtil::getSpawnerSettings(map().buildingParts[0]);
  // No unit was chosen for the spawner, yet it must not be stored without one.
  EXPECT_NE(spawner.unitPrefabIndex, 0);
  EXPECT_EQ(std::tuple(spawner.team, spawner.maxUnitsToBeSpawned, spawner.maxUnitsOfThisTypeAtAGivenTime),
            std::tuple(5, std::numeric_limits<int>::max(), 0));
  EXPECT_FLOAT_EQ(spawner.spawnPeriod, 0.2f);

  ui->press("palette/nature");
  ui->choose("treeColour", 5);
  tapGround(0, 6);
  ASSERT_EQ(map().landscapeItems.size(), 1u);
  // The colour is not a setting beside the tree: it decides which prefab index is stored.
  EXPECT_EQ(map().landscapeItems[0].unitPrefabIndex, 2009);

  press({"teams", "team5/clear"});
  EXPECT_THAT(map().animals, testing::IsEmpty());
}

TEST_F(SandboxEditor, AValueTypedLargerThanAMapKeepsShowsWhatIsKept) {
  enterSandbox();
  pick("units", "humans", "romanus");
  ui->press("properties");
  ui->type("unitProperties/health", "99999999");
  // Read before ok is pressed, so the field itself must already show the reduced value. The stored
  // value must equal it exactly, and a text that is no number would fail the comparison too.
  const std::optional<float> health = parseDecimal(ui->textOf("unitProperties/health"));
  ui->press("unitProperties/ok");
  tapGround(-10, 0);
  ASSERT_EQ(map().animals.size(), 1u);
  EXPECT_EQ(MapUnitRecordUtil::getUnitSettings(map().animals[0]).healthMultiplier, health);

  pick("building", "fixtures", "spawner");
  // The same rule for a spawner, whose delay has a limit of its own.
  ui->type("spawnerPopUp/delay", "99999");
  const std::optional<float> delay = parseDecimal(ui->textOf("spawnerPopUp/delay"));
  ui->press("spawnerPopUp/ok");
  tapGround(0, -6);
  ASSERT_EQ(map().buildingParts.size(), 1u);
  EXPECT_EQ(MapUnitRecordUtil::getSpawnerSettings(map().buildingParts[0]).spawnPeriod, delay);
}

TEST_F(SandboxEditor, AnArmyWithoutALimitShowsAnEmptyFieldAndAnEmptiedFieldLiftsTheLimit) {
  enterSandbox();
  openSetting("limits");
  EXPECT_EQ(ui->find<TextField>("limitsPopUp/budget").text(), "");
  ui->type("limitsPopUp/budget", "250");
  ui->press("limitsPopUp/ok");
  openSetting("limits");
  EXPECT_EQ(ui->find<TextField>("limitsPopUp/budget").text(), "250");
  // An emptied field means no limit. Reading it as 0 would leave an army that can afford nothing.
  ui->type("limitsPopUp/budget", "");
  ui->press("limitsPopUp/ok");
  EXPECT_EQ(mainScript().getPlayerBudgetLimit(), MapSettings::kNoArmyLimit);
  EXPECT_FALSE(ui->isShown("limitsBox"));
}

TEST_F(SandboxEditor, SettingsReachTheMapAndOpeningTheirPopUpsChangesNothing) {
  enterSandbox();
  openSetting("limits");
  ui->type("limitsPopUp/budget", "250");
  // A lone minus sign is no number, so the count stays unlimited and the box shows the budget
  // alone.
  ui->type("limitsPopUp/count", "-");
  ui->choose("area", 2);
  ui->press("limitsPopUp/ok");
  EXPECT_EQ(ui->textOf("limitsBox"), "Limit 250");
  openSetting("wind");
  ui->type("strength", "0.35");
  ui->press("windPopUp/ok");
  openSetting("paths");
  ui->choose("mode", 1);
  ui->press("pathsPopUp/ok");
  openSetting("timeOfDay");
  press({"night", "timeOfDayPopUp/ok"});
  openSetting("camera");
  press({"lock", "cameraPopUp/ok"});
  EXPECT_FALSE(ui->isShown("joystick"));

  SandboxMainScript& settings = mainScript();
  // Menu positions and stored values differ: the second entry of the path menu is stored as 2, and
  // night as 3.
  EXPECT_EQ(std::tuple(settings.getPlayerUnitCountLimit(), settings.getMapAreaLock(), settings.getWindStrength(),
                       settings.getPathFinding(), settings.getLighting()),
            std::tuple(MapSettings::kNoArmyLimit, 2, 0.35f, 2, 3));

  // Gives both time limits a value, so that the victory pop-up has something to lose if it wrote
  // back wrongly.
  settings.setWinAfterTime(300);
  settings.setLoseAfterTime(400);
  settings.getWinCondition();  // Reading stores its default.
  // Copied after the read above, because the default it stores would otherwise look like a change
  // made by a pop-up.
  const SandBoxMap::Props before = map().props;
  for (const std::string name : {"victory", "limits", "wind", "paths", "timeOfDay", "camera", "locks"}) {
    openSetting(name);
    ui->press(name + "PopUp/ok");
  }
  EXPECT_EQ(map().props, before);

  openSetting("landscape");
  // There are two pages, so the second press has nowhere to go and must stay on the last one.
  press({"pager/next", "pager/next"});
  EXPECT_EQ(ui->textOf("pager"), "2/2");
  ui->press("legion");
  EXPECT_THAT(map().animals, testing::Not(testing::IsEmpty()));
  // The camera was locked above, which hid the joystick. The loaded landscape brings its own
  // settings, so it shows again.
  EXPECT_TRUE(ui->isShown("joystick"));
}

TEST_F(SandboxEditor, AMapCountsAsSavedOnlyWhenItWasWritten) {
  enterSandbox();
  // Collects what is logged from here on. Every refusal below is the player's to read, and none
  // may count as a fault of the program.
  const CapturedLog log;
  saveAs("");
  EXPECT_FALSE(ui->isShown("mapSaved"));
  // A name that would lead out of the folder is refused with a notice, and the name field stays
  // open for another try.
  ui->type("saveAs/name", "../escape");
  ui->press("notice/ok");
  ui->type("saveAs/name", "Fort");
  ui->press("mapSaved/ok");

  // Makes the open map differ from the stored one, so the file shows whether it has been written.
  mainScript().setLighting(2);
  // Spaces at the end do not make a new name: this is "Fort" again, and the file must stay
  // untouched until the player agrees to overwrite it.
  saveAs("Fort  ");
  EXPECT_NE(SandBoxMapPersister::loadMaps().at(0).map.props[MapSettings::kLighting], 2);
  press({"overwrite", "mapSaved/ok"});
  EXPECT_EQ(SandBoxMapPersister::loadMaps().at(0).map.props[MapSettings::kLighting], 2);
  EXPECT_EQ(SandBoxMapPersister::loadMaps().size(), 1u);

  const std::filesystem::path file = SandBoxMapPersister::loadMaps().at(0).file;
  std::filesystem::remove(file);
  // A folder in the file's place makes the next write fail, which must bring a notice and not the
  // message of success.
  std::filesystem::create_directory(file);
  press({"maps", "mapMenu/save"});
  EXPECT_FALSE(ui->isShown("mapSaved"));
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr(Texts::get("file.refused")));
  EXPECT_THAT(log.faults, testing::IsEmpty());
}

TEST_F(SandboxEditor, TheListOfMapsNamesTheFilesThatCannotBeRead) {
  enterSandbox();
  SandBoxMapPersister::saveMap(SandBoxMap("Whole"));
  // Forty equal bytes are no map. The notice names it without the file's prefix, and the whole map
  // beside it must still be listed.
  writeFile(writableFolder() / "SandBoxMap_Torn", Bytes(40, 9));
  press({"maps", "mapMenu/load"});
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr("cannot be opened: Torn"));
  ui->press("notice/ok");
  EXPECT_EQ(ui->textOf("map1"), "Whole");
}

TEST_F(SandboxEditor, TheListOfMapsNeverShowsAnEmptyPageAndADamagedMapIsExplained) {
  enterSandbox();
  // A to J are ten maps and a page holds nine, so J stands alone on the second page.
  for (char letter = 'A'; letter <= 'J'; ++letter) {
    SandBoxMap stored(std::string(1, letter));
    // A unit that cannot be restored, which the notice counts as left out after loading.
    stored.animals.emplace_back(71, Vec3(0), fromYaw(0), 1);
    SandBoxMapPersister::saveMap(stored);
  }
  press({"maps", "mapMenu/load", "pager/next", "pager/next"});
  EXPECT_EQ(ui->textOf("pager"), "2/2");
  EXPECT_FALSE(ui->isShown("map2"));
  press({"map1/delete", "deleteMap/ok"});
  EXPECT_EQ(ui->textOf("pager"), "1/1");
  EXPECT_EQ(ui->textOf("map9"), "I");

  ui->press("map2/load");
  EXPECT_EQ(map().mapName, "B");
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr("left out: 1"));
}

}  // namespace
}  // namespace tussle
