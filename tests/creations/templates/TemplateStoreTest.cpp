#include "creations/templates/TemplateStore.h"

#include <gmock/gmock.h>

#include "creations/templates/StoredFile.h"
#include "engine/storage/Pictures.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/WorkshopDownloader.h"
#include "support/StoredFiles.h"

namespace tussle {
namespace {

constexpr const char* kWall = "BUILD_PREF_Wall_2026-1-12-30-500";
constexpr const char* kBox = "WEP_ANIM_PREF_Box_2026-1-12-30-500";

TEST(TemplateStore, TheSamplesLoadAndSurviveBeingSaved) {
  const auto home = writableFolder();
  const BuildingPrefab wall = BuildingPrefabStore::loadPrefab(samplePath(kWall));
  EXPECT_EQ(wall.getLengths(), Vec3(2, 1, 1));
  EXPECT_EQ(wall.buildingBlockRecords.at(1).getPosition(), Vec3(1.5f, 0, 0.5f));
  EXPECT_EQ(BuildingPrefabStore::savePrefab(wall, "2026-1-12-30-500"), home / kWall);
  EXPECT_EQ(BuildingPrefabStore::loadPrefab(home / kWall), wall);

  const WeaponisedAnimalPrefab box = WeaponisedAnimalPrefabStore::loadPrefab(samplePath(kBox));
  const AttachedWeaponInfo gun = MapUnitRecordUtil::getAttachedWeapons(box.animalRecord).value().at(0);
  EXPECT_EQ(gun.weaponPrefabIndex, 4002);
  EXPECT_EQ(gun.localPosition, Vec3(0, 0.5f, 0));
  const auto file = WeaponisedAnimalPrefabStore::savePrefab(box);
  EXPECT_THAT(file.filename().string(), testing::MatchesRegex("WEP_ANIM_PREF_Box_2[0-9]{3}(-[0-9]{1,3}){4}"));
  EXPECT_EQ(WeaponisedAnimalPrefabStore::loadPrefab(file), box);
}

TEST(TemplateStore, SavingNeverReplacesAFileOrMakesOneThatPassesForAnotherKind) {
  const auto home = writableFolder();
  const auto save = [](std::string name) {
    return problemOf([&] { WeaponisedAnimalPrefabStore::savePrefab({name, {}}, "2026-366-23-59-999"); });
  };
  EXPECT_EQ(save("a"), std::nullopt);
  EXPECT_EQ(save("a"), FileProblem::AlreadyExists);
  for (const char* name : {"", "../a", "SandBoxMap_a", "SandBoxMap", "a-IMEG.jpg"}) {
    EXPECT_EQ(save(name), FileProblem::BadName) << name;
  }
  EXPECT_EQ(save(std::string(214, 'a')), FileProblem::BadName);  // Its picture's name would be too long.
}

TEST(TemplateStore, ListsOnlyReadableTemplatesOfItsKindAndDeletesWithThePicture) {
  const auto home = writableFolder();
  const Bytes wall = readFile(samplePath(kWall));
  writeFile(home / "my BUILD_PREF_x", wall);
  writeFile(picturePathOf(home / "my BUILD_PREF_x"), wall);
  writeFile(home / "BUILD_PREF_box", readFile(samplePath(kBox)));

  const std::vector<StoredTemplate> entries = BuildingPrefabStore::loadPrefabs(home);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Wall");
  deleteTemplate(entries[0]);
  EXPECT_EQ(listFiles(home, "").size(), 1u);
  EXPECT_TRUE(BuildingPrefabStore::loadPrefabs(WorkshopDownloader::workshopPrefabsFolder()).empty());
}

TEST(StoredFiles, EveryTruncationIsRefusedAndATailIsIgnored) {
  for (const char* name : {kWall, kBox, "SandBoxMap_Duel", "veriveded"}) {
    Bytes bytes = readFile(samplePath(name));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      const Bytes cut(bytes.data(), bytes.data() + size);
      ASSERT_EQ(problemOf([&] { rewriteStoredFile(cut); }), FileProblem::Damaged) << name << " cut at " << size;
    }
    const Bytes rewritten = rewriteStoredFile(bytes);
    bytes.resize(bytes.size() + 100, 0xFF);
    EXPECT_EQ(rewriteStoredFile(bytes), rewritten) << name;
  }
}

}  // namespace
}  // namespace tussle
