/*
 * Places a hive that brings its own bugs, saves and restores the map, then removes the hive,
 * reading the green team's totals and the count of living bugs along the way. The steps build on
 * each other: the restore works from the map saved just before it, and the removal acts on the
 * restored hive.
 */
#include "engine/scene/Scene.h"
#include "sandbox/Sandbox.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/PlacedThings.h"
#include "support/TestSupport.h"
#include "units/beasts/SwarmBug.h"
#include "units/beasts/SwarmBugHive.h"

namespace tussle {
namespace {

TEST(SwarmHive, IsPlacedCountedWithItsBugsStoredAloneRestoredWithFreshOnesAndDeletedWithThem) {
  const PrefabEntry hive = SwarmBugHive::prefab({.index = 86, .name = "swarmHive", .price = 0});
  Scene scene;
  std::optional<Sandbox> sandbox;
  scene.populate([&](Scene&) { sandbox.emplace(buildSandbox(scene, {hive})); });
  SandboxMainScript& mainScript = sandbox->mainScript;
  const auto settledStats = [&] {
    scene.runFor(0.2f);
    mainScript.updateTeamStats();
    return mainScript.greenTeamStats().text();
  };

  ASSERT_EQ(settledStats(), "0/0");
  PlacedThings& placed = *mainScript.placedThings;
  MapUnitRecord record(hive.index, {0, 0, 0}, {}, kPlayerTeam);
  MapUnitRecordUtil::setUnitSettings(record, {.team = kPlayerTeam});
  MapUnitRecordUtil::setScale(record, PrefabKind::Unit, 1);
  placed.create(record);
  EXPECT_EQ(settledStats(), "90/13") << "twelve bugs at 7.5 and the hive itself";
  mainScript.saveMap();
  // The hive is stored without its bugs. Were they stored too, a restore would bring them back
  // beside the twelve that the new hive makes.
  ASSERT_EQ(mainScript.sandBoxMap.animals.size(), 1u);
  EXPECT_EQ(mainScript.sandBoxMap.animals.front().unitPrefabIndex, hive.index);

  mainScript.restoreMap(false);
  EXPECT_EQ(settledStats(), "90/13") << "the old bugs are cleared, and the restored hive brings twelve more";
  EXPECT_EQ(SwarmBug::aliveBugs(), 12);

  placed.remove(placed.animals->findInChildren<SwarmBugHive>()->object());
  EXPECT_EQ(settledStats(), "0/0");
  EXPECT_EQ(SwarmBug::aliveBugs(), 0);
}

}  // namespace
}  // namespace tussle
