/*
 * Takes a mine that belongs to no unit through the editor's placing, deleting, clearing and
 * undoing, and reads the team's stats after each step.
 */
#include "engine/scene/Scene.h"
#include "sandbox/Sandbox.h"
#include "sandbox/editor/EditorCommands.h"
#include "support/TestSupport.h"
#include "weapons/explosives/Mine.h"

namespace tussle {
namespace {

TEST(StandAloneWeapon, IsPlacedCountedRestoredDeletedAndClearedWithItsTeam) {
  PrefabEntry mine = Mine::prefab();
  mine.index = 3000;
  Scene scene;
  // Optional because the sandbox can be built only inside populate(), yet is used after it.
  std::optional<Sandbox> sandbox;
  scene.populate([&](Scene&) { sandbox.emplace(buildSandbox(scene, {mine})); });
  SandboxMainScript& mainScript = sandbox->mainScript;
  const auto settledStats = [&] {
    scene.runFor(0.2f);
    return mainScript.greenTeamStats().text();
  };
  ASSERT_EQ(settledStats(), "0/0");

  sandbox->unitPlacer.setUnitPrefabs(mine.index);
  for (const float x : {0, 3}) sandbox->unitPlacer.creating({{x, 30, 0}, kDown});
  // The text is total price, then count: two mines at 15 each.
  EXPECT_EQ(settledStats(), "30/2");
  sandbox->unitPlacer.deleting({{3, 30, 0}, kDown});
  EXPECT_EQ(settledStats(), "15/1");
  clearTeam(mainScript, kPlayerTeam);
  EXPECT_EQ(settledStats(), "0/0");
  mainScript.undoChange();
  EXPECT_EQ(settledStats(), "15/1");
  // A mine that undo brings back must not be set off or armed by it.
  EXPECT_FALSE(scene.root().findInChildren<Mine>()->isActivated());
}

}  // namespace
}  // namespace tussle
