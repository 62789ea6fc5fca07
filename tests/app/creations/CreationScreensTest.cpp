/*
 * Checks the browsers for saved units, buildings and maps, the creator's input boxes and the
 * sharing of a creation. Tests put their files, good or spoiled, into the writable folder first,
 * then enter the creator and work through the screens. What counts afterwards is both what the
 * slots and notices show and which files are left in the writable and staging folders. Where a log
 * is captured, spoiled input must lead to a notice or a placeholder and not to a logged fault.
 */
#include "app/creations/PlayedCreator.h"
#include "creations/sharing/WorkshopUploader.h"
#include "engine/render/Overlay.h"
#include "engine/storage/Pictures.h"
#include "sandbox/maps/MapSchema.h"
#include "sandbox/maps/SandBoxMapPersister.h"

namespace tussle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class CreationScreens : public PlayedCreator {
protected:
  // Leaves two files, the building and its picture, and returns the path of the building, from
  // which picturePathOf finds the picture.
  static std::filesystem::path saveWall(const std::string& name) {
    BuildingPrefab wall = BuildingPrefabStore::loadPrefab(samplePath(kWallSample));
    wall.prefabName = name;
    std::filesystem::path file = BuildingPrefabStore::savePrefab(wall, "1");
    savePicture(picturePathOf(file), Image(16, 9, {90, 140, 60, 255}));
    return file;
  }
  static std::vector<std::string> stagedFiles() {
    std::vector<std::string> names;
    for (const auto& file : listFiles(WorkshopUploader::fileUploadFolder(), "")) names.push_back(file.filename());
    return names;
  }
  // Needs the sharing details to be open; the description is required, as ok does nothing without
  // one.
  void describeAndSubmit() {
    ui->type("sharingDetails/description", "Strong");
    ui->press("sharingDetails/ok");
    ui->wait(0.2f);
  }
};

TEST_F(CreationScreens, DeletingTakesTheEntryAskedAboutAndNeverLeavesAnEmptyPage) {
  // Nine walls, b to j, and k below make ten entries. With eight slots to a page, b to i fill the
  // first and j and k are on the second.
  for (char name = 'b'; name <= 'j'; ++name) saveWall({name});
  // The picture of k is overwritten with text, so its slot has to show no texture.
  writeFile(picturePathOf(saveWall("k")), bytesOf("no picture"));
  enterCreator();
  const CapturedLog log;
  openBuildings("own");
  EXPECT_EQ(ui->textOf("pager"), "1/2");
  // The second press goes past the last page and must stay there.
  press({"pager/next", "pager/next"});
  EXPECT_FALSE(ui->find<Picture>("slot2/picture").texture());
  ui->screenshot("browser-placeholder");

  ui->press("slot2/delete");
  saveWall("a");  // Moves every entry of the folder one place on.
  ui->press("deleteTemplate/ok");
  // The question was about k in slot 2. With a added, slot 2 holds j, so deleting by slot would
  // have taken j; deleting the entry asked about leaves i and j here.
  EXPECT_EQ(ui->textOf("slot1") + ui->textOf("slot2"), "ij");
  press({"slot2/delete", "deleteTemplate/ok", "slot1/delete", "deleteTemplate/ok"});
  // With i and j gone the second page is empty, so the browser falls back to the first, a to h.
  EXPECT_EQ(ui->textOf("pager"), "1/1");
  EXPECT_EQ(ui->textOf("slot8"), "h");
  // Eight walls with a picture each: deleting an entry takes its picture along.
  EXPECT_EQ(listFiles(writableFolder(), "BUILD_PREF").size(), 2 * 8u);
  EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(CreationScreens, TheListsOfSavedUnitsAndBuildingsNameTheFilesThatCannotBeRead) {
  copySample(kBoxSample, writableFolder());
  // The content cannot be read, so the name Torn in the notice can only come from the file name.
  const auto torn = writableFolder() / "WEP_ANIM_PREF_Torn_2026-364-8-41-368";
  writeFile(torn, Bytes(40, 9));
  saveWall("Keep");
  // A file name without a number or a time has to give a readable name too.
  writeFile(writableFolder() / "BUILD_PREF_Old Fort", Bytes(3000, 0));
  enterCreator();
  const CapturedLog log;
  press({"palette/creations", "savedUnits"});
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr("cannot be opened: Torn"));
  ui->press("notice/ok");
  EXPECT_EQ(ui->textOf("slot1"), "Box");
  press({"slot1/delete", "deleteTemplate/ok"});
  // Deleting refreshes the list, but the unreadable file has been reported once and is not
  // reported again.
  EXPECT_FALSE(ui->isShown("notice"));
  ui->press("close");

  openBuildings("own");
  EXPECT_THAT(ui->textOf("notice"), testing::HasSubstr("cannot be opened: Old Fort"));
  ui->press("notice/ok");
  EXPECT_EQ(ui->textOf("slot1"), "Keep");
  // A file that cannot be read is listed in the notice but stays on disk.
  EXPECT_TRUE(std::filesystem::exists(torn));
  EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(CreationScreens, TheCreatorsBoxesMendWhatIsTyped) {
  enterCreator();
  press({"palette/creations", "palette/creator"});
  // Field, typed text and the text shown afterwards. The fields differ: -2 becomes 0 as a unit's
  // damage but 1 as a weapon's, although a weapon may have 0. Text that is no number gives 1 for
  // both damages and 0 for bullets.
  const std::tuple<const char*, const char*, const char*> cases[]{
      {"unitDamage", "-", "1"},   {"unitDamage", "-2", "0"},  {"unitDamage", "2.5", "2.5"}, {"weaponDamage", "-2", "1"},
      {"weaponDamage", "0", "0"}, {"weaponDamage", ".", "1"}, {"bullets", "-", "0"},        {"bullets", "-7", "0"}};
  for (const auto& [field, typed, shown] : cases) {
    ui->type(field, typed);
    EXPECT_EQ(ui->textOf(field), shown) << field << " " << typed;
  }
}

TEST_F(CreationScreens, TheDetachSettingFollowsTheMap) {
  enterCreator();
  openSetting("detach");
  press({"detachPopUp/detach", "detachPopUp/ok"});
  EXPECT_FALSE(mainScript().getDetachWeaponsArmorOnDeathFlag());
  // The new map must bring the setting back to on, although it was switched off for the map
  // before.
  press({"maps", "mapMenu/new"});
  openSetting("detach");
  EXPECT_TRUE(ui->find<Toggle>("detachPopUp/detach").isOn());
}

TEST_F(CreationScreens, SharingStagesOneCreationAndTimesOut) {
  saveWall("Keep");
  SandBoxMapPersister::saveMap(SandBoxMap("Duel"));
  enterCreator();
  press({"maps", "mapMenu/share", "slot1/pick", "sharingDetails/ok"});
  EXPECT_EQ(ui->textOf("sharingDetails/title"), "Duel");  // Still there: it needs a description.
  describeAndSubmit();
  takePicture();
  EXPECT_THAT(stagedFiles(), ElementsAre(MatchesRegex("SandBoxMap_Duel_[-0-9]+"), "previewImage.jpg"));
  EXPECT_EQ(loadPicture(WorkshopUploader::previewImageLocation())->width, 768);

  // The language changes while the upload is running, so the result has to be worded when it is
  // shown.
  Texts::setLanguage(2);
  // 119 s are still waited out, and 119 + 1.5 = 120.5 s are too long, which brackets a limit of
  // two minutes.
  ui->wait(119);
  EXPECT_TRUE(ui->isShown("uploading"));
  EXPECT_FALSE(ui->isShown("uploadProgress/ok"));
  ui->wait(1.5f);
  EXPECT_EQ(ui->textOf("uploadProgress/result"), "Upload fehlgeschlagen: ");
  ui->screenshot("upload-failed");

  press({"uploadProgress/ok", "buildingsTab", "slot1/pick"});
  describeAndSubmit();
  // The map staged earlier is gone: the folder holds one creation and its preview at a time.
  EXPECT_THAT(stagedFiles(), ElementsAre(MatchesRegex("BUILD_PREF_Keep_1_[-0-9]+"), "previewImage.jpg"));
  EXPECT_TRUE(ui->isShown("uploading"));
}

TEST_F(CreationScreens, AStoredMapNameCannotLeadOutOfTheStagingFolder) {
  // The file's own name is harmless; it is the name stored inside that would climb out of the
  // folder if it were used as a path.
  writeFile(writableFolder() / "SandBoxMap_sly", nrbf::encode(SandBoxMap("/../../out")));
  enterCreator();
  const CapturedLog log;
  press({"maps", "mapMenu/share", "slot1/pick", "notice/ok"});
  EXPECT_THAT(listFiles(writableFolder(), "out"), IsEmpty());
  EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(CreationScreens, AHugeNameOrPictureIsCutDownBeforeItIsShown) {
  // Two million letters go inside the files, while the file names stay short enough for the file
  // system.
  const std::string endless(2'000'000, 'a');
  writeFile(writableFolder() / "SandBoxMap_long", nrbf::encode(SandBoxMap(endless)));
  BuildingPrefabStore::savePrefabAs({.prefabName = endless}, writableFolder() / "BUILD_PREF_long");
  savePicture(picturePathOf(writableFolder() / "BUILD_PREF_long"), Image(40'000, 20));
  enterCreator();

  press({"maps", "mapMenu/share"});
  EXPECT_LT(ui->textOf("slot1").size(), 100u);
  ui->press("buildingsTab");
  EXPECT_LT(ui->textOf("slot1").size(), 100u);
  EXPECT_LT(ui->find<Picture>("slot1/picture").texture()->image().width, 1000);
}

TEST_F(CreationScreens, FitInEveryLanguage) {
  // A long name on purpose, to strain the slots and titles.
  saveWall("The Great Wall of the Northern Marches");
  SandBoxMapPersister::saveMap(SandBoxMap("Duel"));
  copySample(kBoxSample, writableFolder());
  enterCreator();
  // One unit on the ground is needed, or save would not open the name dialog in the tour.
  pick("creations", "bodies", "abox");
  tapGround(-8, 0);

  // Each screen is looked at after the presses that lead to it from the one before.
  const std::pair<const char*, std::vector<std::string>> tour[]{
      {"parts", {"palette/group", "groupMenu/bodyParts"}},
      {"creator", {"palette/creator"}},
      {"units", {"close", "savedUnits", "downloadedTab"}},
      {"delete", {"ownTab", "slot1/delete"}},
      {"name", {"cancel", "save"}},
      {"shelf", {"close", "palette/building"}},
      {"buildings", {"savedBuildings", "shippedTab"}},
      {"noBlocks", {"save"}},
      {"detach", {"ok", "top/settings", "settingsMenu/detach"}},
      {"shareMaps", {"ok", "maps", "mapMenu/share"}},
      {"share", {"buildingsTab"}},
      {"details", {"slot1/pick"}},
  };
  for (const glm::ivec2& window : kLayoutWindows) {
    ui->setWindowSize(window);
    for (int language = 1; language <= kLanguageCount; ++language) {
      Texts::setLanguage(language);
      const std::string where = fmt::format("{}-{}", kLanguageTags[language - 1], nameOfWindow(window));
      for (const auto& [name, presses] : tour) {
        for (const std::string& each : presses) ui->press(each);
        EXPECT_THAT(ui->layoutFaults(), IsEmpty()) << name << " in " << where;
        ui->screenshot(fmt::format("{}-{}", name, where));
      }
      describeAndSubmit();
      EXPECT_THAT(ui->layoutFaults(), IsEmpty()) << "progress in " << where;
      // Leads back to the palette where the tour begins, so the next language can start without a
      // new launch.
      press({"uploadProgress/close", "close", "palette/creations"});
    }
  }
}

}  // namespace
}  // namespace tussle
