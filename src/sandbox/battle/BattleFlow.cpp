/*
 * Switches the scene from editing to fighting and back, and lets the music follow. A start passes
 * all its checks before it touches anything, then wakes blocks and weapons at once, and the
 * landscape and the units a little later. The end drops whatever the fight did by restoring the
 * map saved at the start. Both ends go by the static battle flag, so a second start or a second
 * end has no effect.
 */
#include "sandbox/battle/BattleFlow.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "sandbox/battle/TimeSpeedControl.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "shell/audio/Faders.h"
#include "shell/prompts/Adverts.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {
namespace {

// Seconds.
constexpr float kLandscapeDelay = 0.1f;
constexpr float kAIDelay = 0.1f;
constexpr float kMusicCheckPeriod = 1;

}  // namespace

BattleStart StartSandBoxBattle::startBattle() {
  if (SandboxMainScript::BATTLE_IN_PROGRESS) return BattleStart::AlreadyRunning;
  if (!SandboxVictoryChecker::playerHasAnArmy() || SandboxVictoryChecker::enemyArmiesDefeated()) {
    return BattleStart::NeedsBothArmies;
  }
  if (mainScript->getWinCondition() == WinCondition::CaptureTheFlag && !thereIsACaptureFlag()) {
    return BattleStart::NeedsCaptureFlag;
  }

  // Must come before the flag goes up, because `saveMap` does nothing during a battle. The other
  // way round, the battle would end in an older map, without the latest edits.
  mainScript->saveMap();
  SandboxMainScript::setBattleInProgress(true);
  // Switching the checker on also resets its outcome and its clock, in `onEnable`.
  victoryChecker->object().setActive(true);
  const PlacedThings& things = *mainScript->placedThings;
  for (BuildingBlock* block : PlacedThings::allIn<BuildingBlock>(things.buildingBlockItems)) block->enableBlock();
  for (IWeapon* weapon : PlacedThings::allIn<IWeapon>(things.weaponItems)) weapon->enableWeapon();
  startRoutine(setUpLandscapeAndEnableAnimalAI());
  started.call();
  return BattleStart::Started;
}

// A flag is known only by its object's name, which must contain "CaptureFlag" with this spelling;
// renaming that block would keep such maps from starting.
bool StartSandBoxBattle::thereIsACaptureFlag() const {
  return std::ranges::any_of(
      PlacedThings::allIn<BuildingBlock>(mainScript->placedThings->buildingBlockItems),
      [](const BuildingBlock* block) { return block->object().name.find("CaptureFlag") != std::string::npos; });
}

// The landscape starts about 0.1 s into the battle and the units think from about 0.2 s.
Routine StartSandBoxBattle::setUpLandscapeAndEnableAnimalAI() {
  co_await seconds(kLandscapeDelay);
  mainScript->landscapeManager->startBattle();

  co_await seconds(kAIDelay);
  // A copy: a unit may bring others along as it wakes.
  for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister)) {
    if (animal) animal->turnOnAI();
  }
}

void EndSandboxBattle::endBattle() {
  if (!SandboxMainScript::BATTLE_IN_PROGRESS) return;
  SandboxMainScript::setBattleInProgress(false);
  SandboxMainScript& mainScript = *startSandBoxBattle->mainScript;
  // A battle ended within its first 0.2 s still has its set-up waiting, which would otherwise
  // start the landscape and wake the units of the restored map.
  startSandBoxBattle->stopRoutines();
  startSandBoxBattle->victoryChecker->object().setActive(false);
  AnimalStats::showAnimalHP = true;
  timeSpeedControl->unpauseTime();
  mainScript.landscapeManager->stopBattle();
  mainScript.restoreMap(true);
  ReklamaManager::incrementBattleNumber();
  ReklamaManager::processReklama();
  ended.call();
}

void SandBoxBattleMusic::update() {
  if (!nextCheck_.tryStart(kMusicCheckPeriod)) return;
  // One unit of any team with an enemy in its searcher is enough; units without a searcher are
  // passed over.
  const auto isEngaged = [](const Ref<IAnimal>& animal) {
    return animal && animal->enemySearcher && animal->enemySearcher->closestEnemy;
  };
  if (SandboxMainScript::BATTLE_IN_PROGRESS && std::ranges::any_of(IAnimal::animalRegister, isEngaged)) {
    battleMusicScript->turnAudioOn();
  } else {
    battleMusicScript->turnAudioOff();
  }
}

}  // namespace tussle
