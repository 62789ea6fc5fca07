#pragma once

#include "sandbox/SandboxMainScript.h"
#include "sandbox/battle/BattleFlow.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "sandbox/battle/TimeSpeedControl.h"
#include "sandbox/battle/UnitSelector.h"
#include "sandbox/camera/CameraControls.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/maps/PlacedThings.h"

namespace tussle {

/// The working parts of a sandbox scene, which live as long as it does. Screens call them and listen to them:
///
///     bar.iconButton("start", "play").onPress([=] { explain(sandbox.battleStart.startBattle()); });
///     sandbox.mainScript.teamStatsChanged.add([&] { label.setText(sandbox.mainScript.greenTeamStats().text()); });
struct Sandbox {
  PrefabsManager& prefabsManager;
  PlacedThings& placedThings;
  SandboxMainScript& mainScript;
  SandBoxCustomBattleInit& campaign;
  UnitPlacer& unitPlacer;
  UnitSelector& unitSelector;
  PanningJoyStick& panning;
  StartSandBoxBattle& battleStart;
  EndSandboxBattle& battleEnd;
  SandboxVictoryChecker& victoryChecker;
  TimeSpeedControl& timeSpeedControl;
};

/// Makes all of the sandbox but its screens: the world, the camera, the sound, and the surface behind the screens that
/// takes taps and drags. Call it inside `Scene::populate`. The first frame opens an empty map.
Sandbox buildSandbox(Scene& scene, PrefabTable prefabs);

}  // namespace tussle
