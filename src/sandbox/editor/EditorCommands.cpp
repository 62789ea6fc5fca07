/*
 * Runs the editor's commands against `SandboxMainScript`, which holds the scene, its map and the
 * undo history. A command that edits the scene makes its change first and calls
 * `saveMapAndHistory` afterwards, since the undo step has to hold the outcome. Saving under a name
 * goes through `SandBoxMapPersister` to a file.
 */
#include "sandbox/editor/EditorCommands.h"

#include "engine/core/Log.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {

void openMap(SandboxMainScript& mainScript, SandBoxMap map) {
  mainScript.restoreSavedMap(std::move(map), true);
  mainScript.saveMapAndHistory();
}

void changeLandscape(SandboxMainScript& mainScript, int mapIndex) {
  mainScript.clearCurrentMap();
  mainScript.landscapeManager->setMap(mapIndex);
  mainScript.saveMapAndHistory();
  mainScript.updateTeamStats(kStatsDelayAfterEdit);
}

void clearTeam(SandboxMainScript& mainScript, int team) {
  PlacedThings& things = *mainScript.placedThings;
  for (IAnimal* animal : PlacedThings::allIn<IAnimal>(things.animals)) {
    if (animal->getTeam() == team) things.remove(animal->object());
  }
  for (IWeapon* weapon : PlacedThings::allIn<IWeapon>(things.weaponItems)) {
    if (weapon->team == team) things.remove(weapon->object());
  }
  mainScript.updateTeamStats(kStatsDelayAfterEdit);
  mainScript.saveMapAndHistory();
}

void saveMapAs(SandboxMainScript& mainScript, std::string mapName) {
  mainScript.saveMap();
  // The name is put on a copy. If the write throws, the last line is not reached and the current
  // map keeps its old name, though it already holds the scene that `saveMap` stored.
  SandBoxMap named = mainScript.sandBoxMap;
  named.mapName = std::move(mapName);
  SandBoxMapPersister::saveMap(named);
  mainScript.sandBoxMap = std::move(named);
}

void QuickTest::onEnable() {
  constexpr int kRuleLength = 83;
  // Indexed by the number of the idle state, so the order must follow that enum: a state of value
  // 3 is logged as "FIGHT".
  constexpr const char* kModeNames[] = {
      "NONE", "IDLE", "ENEMY_SEARCH", "FIGHT", "ESCAPE", "FORCE_RUN_TO_DESTINATION", "FORCE_WALK_TO_DESTINATION"};
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    logInfo("{}", std::string(kRuleLength, '='));
    logInfo("Team: {}", animal->getTeam());
    logInfo("Init Health: {}", animal->damageProcessorScript->getDefaultInitHealth());
    logInfo("Health: {}", animal->damageProcessorScript->health);
    logInfo("Detection Range: {}", animal->enemySearcher->detectionRange);
    logInfo("Default Idle State: {}", kModeNames[static_cast<int>(animal->defaultIdleState)]);
  }
}

}  // namespace tussle
