/*
 * Saves and loads maps in a writable folder, and checks the integer properties that records and
 * map settings keep. Typed getters and setters turn settings into numbered keys with scaled whole
 * values, and the persister writes the map that holds them. The tests compare those keys and
 * values directly, because stored maps depend on them: a changed key or factor would misread maps
 * saved earlier.
 */
#include <gmock/gmock.h>

#include <climits>

#include "sandbox/maps/MapSettings.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/maps/WorkshopDownloader.h"
#include "support/StoredFiles.h"

namespace tussle {
namespace {

using namespace MapUnitRecordUtil;
using namespace SandBoxMapPersister;
using namespace std::string_literals;
using Props = SandBoxMap::Props;

TEST(MapFiles, TheSampleLoadsAndSurvivesBeingSavedOverALongerFile) {
  const auto home = writableFolder();
  SandBoxMap map = loadMap(samplePath("SandBoxMap_Duel")).value();
  // A far longer file is already there, so a save that did not cut it off would leave old bytes
  // behind the new map.
  writeFile(home / "SandBoxMap_Duel", Bytes(100'000));
  saveMap(map);
  EXPECT_EQ(loadMap(home / "SandBoxMap_Duel"), map);

  EXPECT_EQ(map.props, SandBoxMap().props);
  ASSERT_EQ(map.animals.size(), 3u);
  EXPECT_EQ(map.animals[0].unitPrefabIndex, 8);
  EXPECT_EQ(map.animals[0].team, 2);
  EXPECT_EQ(map.animals[1].getPosition(), Vec3(-1.5f, 0, -15));
  EXPECT_EQ(map.animals[1].getQuaternion().w, 1);
  EXPECT_EQ(getUnitSettings(map.animals[1]).healthMultiplier, 1.5f);
  EXPECT_TRUE(getIsStatic(map.buildingParts.at(0)));
  EXPECT_EQ(getBuildingScale(map.buildingParts.at(0)), 2);
}

/// From a library of another name: a long name in three scripts, runs of nulls of both sizes, a record listed twice,
/// a null list, and dictionaries that are null, emptied and never filled.
TEST(MapFiles, WhateverAnotherWriterCanWriteIsRead) {
  const SandBoxMap map = loadMap(samplePath("SandBoxMap_Awkward")).value();
  // The size counts UTF-8 bytes: 18 for each repeat, 216 in all.
  EXPECT_EQ(map.mapName.size(), 12 * "Битва 戦い "s.size());
  EXPECT_TRUE(map.props.empty() && map.landscapeItems.empty() && map.weaponItems.empty());
  ASSERT_EQ(map.animals.size(), 4u);
  EXPECT_EQ(map.animals[2], map.animals[0]);
  EXPECT_EQ(map.animals[2].props, (Props{{4, 200000}}));
  EXPECT_TRUE(map.animals[1].props.empty() && map.animals[3].props.empty());
  EXPECT_EQ(map.buildingParts.at(0).props, (Props{{0, 1}, {1, 50000}}));
}

TEST(MapFiles, AListingOutlivesBadFilesAndDeletesTheFileThatAnEntryCameFrom) {
  const auto home = writableFolder();
  saveMap(SandBoxMap("b"));
  saveMap(SandBoxMap("b"), home / "Copy of SandBoxMap_b");
  saveMap(SandBoxMap("a"), home / "old SandBoxMap_z");
  saveMap(SandBoxMap("c"), home / "SandBoxMap_a");
  writeFile(home / "SandBoxMap_broken", bytesOf("broken"));

  const std::vector<StoredMap> maps = loadMaps();
  // Five files give three entries: the two maps named b count once, under the file that bears
  // their name, and the broken one is skipped. Entries are in order of map name, not of file name.
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(maps[0].map.mapName + maps[1].map.mapName + maps[2].map.mapName, "abc");
  EXPECT_EQ(maps[1].file, home / "SandBoxMap_b");
  deleteMap(maps[0]);
  EXPECT_FALSE(loadMap(home / "old SandBoxMap_z"));
  // The map named a is gone, but the name is still taken: the file SandBoxMap_a exists, though the
  // map in it is named c.
  EXPECT_TRUE(doesMapNameAlreadyExist("a"));
  EXPECT_FALSE(doesMapNameAlreadyExist("A"));

  EXPECT_TRUE(loadWorkshopMaps().empty());
  saveMap(SandBoxMap("d"), WorkshopDownloader::workshopMapsFolder() / "SandBoxMap_d");
  // A readable map, but its file name marks it as a picture, so the listing leaves it out.
  saveMap(SandBoxMap("e"), WorkshopDownloader::workshopMapsFolder() / "SandBoxMap_d-IMEG.jpg");
  EXPECT_EQ(loadWorkshopMaps().size(), 1u);
}

TEST(MapFiles, ANameNeverLeavesItsFolder) {
  const auto home = writableFolder();
  // The prefix SandBoxMap_ takes 11 characters, so 244 more reach 255, the usual limit for a file
  // name, and 245 pass it. The s suffix keeps the null inside a\0b, where a plain literal would
  // end.
  for (const std::string& name : {""s, "/../a"s, "a\\b"s, "a\0b"s, std::string(245, 'a')}) {
    EXPECT_EQ(problemOf([&] { saveMap(SandBoxMap(name)); }), FileProblem::BadName) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(home));
  EXPECT_NO_THROW(saveMap(SandBoxMap(std::string(244, 'a'))));
}

TEST(RecordSettings, AreStoredUnderTheirKeysAndFactors) {
  MapUnitRecord unit, block;
  EXPECT_EQ(getUnitSettings(unit).scale, 1);
  // After a mere read, the record holds all five defaults.
  EXPECT_EQ(unit.props, (Props{{0, 0}, {1, 100}, {2, 100}, {3, 100}, {4, 100000}}));
  setUnitSettings(unit, {1, 2, 149.9f, 0.125f, 0.375f, 1e9f});
  // Key 1 drops its fraction, 149.9 to 149. Keys 2 and 3 are hundredths with halves rounded to
  // even: 12.5 gives 12 and 37.5 gives 38. Key 4 has the factor 100000 and stops at the largest
  // int.
  EXPECT_EQ(unit.props, (Props{{0, 2}, {1, 149}, {2, 12}, {3, 38}, {4, INT_MAX}}));

  setSpawnerSettings(block, {2, 33, 9, 3, 4, 0.5f, 2, false, true, 1, 149.5f, 1.5f, -1e9f});
  // Unlike key 1 of a unit, key 12 rounds: 149.5 gives 150.
  EXPECT_EQ(block.props, (Props{{2, 2},
                                {3, 33},
                                {4, 9},
                                {5, 3},
                                {6, 4},
                                {7, 50000},
                                {8, 200000},
                                {9, 0},
                                {10, 1},
                                {11, 1},
                                {12, 150},
                                {13, 150},
                                {14, INT_MIN}}));
  // Keys 9 and 10 hold the two flags. One now has a number that is neither 0 nor 1 and the other
  // is missing, and both must still read as a plain yes or no.
  block.props[10] = 2;
  block.props.erase(9);
  EXPECT_FALSE(getSpawnerSettings(block).canBeDeactivated);
  EXPECT_TRUE(getSpawnerSettings(block).removeCorpses);
}

TEST(RecordSettings, AttachedPartsEndAtAGapAndAShortSlotIsNoticed) {
  MapUnitRecord unit;
  const AttachedWeaponInfo part{4002, 2, 1.5f, {0.1f, 0.2f, 0.3f}, Quat(0.8f, 0.6f, 0, 0), 7};
  setAttachedWeapons(unit, std::vector(3, part));
  // Each part takes 11 keys, so the three start at 100, 111 and 122. The rotation is stored as x,
  // y, z, w, while Quat takes w first.
  EXPECT_EQ(Props(unit.props.find(122), unit.props.end()), (Props{{122, 4002},
                                                                  {123, 200000},
                                                                  {124, 150000},
                                                                  {125, 10000},
                                                                  {126, 20000},
                                                                  {127, 30000},
                                                                  {128, 60000},
                                                                  {129, 0},
                                                                  {130, 0},
                                                                  {131, 80000},
                                                                  {132, 7}}));
  EXPECT_EQ(getAttachedWeapons(unit).value().at(2).localRotation, part.localRotation);
  // Without its first key the second slot counts as the end, and the third is not reached though
  // it is still stored. A key missing inside a slot, as 105 is next, makes the whole list
  // unreadable instead.
  unit.props.erase(111);
  EXPECT_EQ(getAttachedWeapons(unit).value().size(), 1u);
  unit.props.erase(105);
  EXPECT_FALSE(getAttachedWeapons(unit));
}

TEST(MapSettings, OnlySomeDefaultsAreStored) {
  MapSettings settings;
  settings.sandBoxMap.props.clear();
  EXPECT_EQ(settings.getWinAfterTime(), 1'000'000);
  EXPECT_TRUE(settings.getCameraPanningEnabledFlag());
  EXPECT_EQ(settings.getCameraStart().position, Vec3(-30, 16, 1.7f));
  settings.lockUnit(99);
  settings.lockUnit(500);
  EXPECT_EQ(settings.getPlayerBudgetLimit(), 1);
  EXPECT_EQ(settings.getWindPulse(), 0);
  settings.setWindStrength(2.5f);
  settings.setWindTurbulence(1e30f);
  // Wind is stored in hundredths plus one: 2.5 becomes 251, and a pulse of 0 becomes 1. The
  // turbulence stops at the largest int, and the default camera start leaves no key.
  EXPECT_EQ(settings.sandBoxMap.props, (Props{{5, 1}, {7, 251}, {8, INT_MAX}, {9, 1}}));
}

}  // namespace
}  // namespace tussle
