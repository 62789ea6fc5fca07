/*
 * Carries a request for a custom battle across a change of scene and starts that battle.
 * `INIT_CUSTOM_BATTLE` stores the map and victory key, `awake` in the new scene takes up the
 * request, and `initSandBoxCustomBattle`, which must come after it, loads the map and then calls
 * `ready`. A victory is recorded under the stored key.
 */
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"

#include "content/sounds/Sounds.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Files.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/shop/ShopManager.h"
#include "shell/audio/AudioManager.h"

namespace tussle {
namespace {

constexpr float kLoadDelay = 0.4f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kFanfareVolume = 0.5f;

// The request, which crosses the change of scene.
bool INIT_CUSTOM_SANDBOX_BATTLE = false;
std::filesystem::path SAND_BOX_MAP_LOCATION;
std::string VICTORY_KEY;
const OnRestart forgetRequest([] { INIT_CUSTOM_SANDBOX_BATTLE = false; });

bool IS_CUSTOM_SANDBOX_BATTLE = false;

}  // namespace

void SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(std::filesystem::path mapLocation, std::string victoryKey) {
  INIT_CUSTOM_SANDBOX_BATTLE = true;
  SAND_BOX_MAP_LOCATION = std::move(mapLocation);
  VICTORY_KEY = std::move(victoryKey);
}

bool SandBoxCustomBattleInit::IS_CUSTOM_BATTLE() {
  return IS_CUSTOM_SANDBOX_BATTLE;
}

bool SandBoxCustomBattleInit::processVictory() {
  ShopManager::shopRegistry().SetInt(VICTORY_KEY, VICTORY_VALUE);
  return ShopManager::saveShopRegistry();
}

void SandBoxCustomBattleInit::awake() {
  // Taking the request also clears it, so a later sandbox scene is not a custom battle unless it
  // is asked for again.
  IS_CUSTOM_SANDBOX_BATTLE = std::exchange(INIT_CUSTOM_SANDBOX_BATTLE, false);
}

void SandBoxCustomBattleInit::onDestroy() {
  IS_CUSTOM_SANDBOX_BATTLE = false;
}

void SandBoxCustomBattleInit::initSandBoxCustomBattle() {
  if (IS_CUSTOM_SANDBOX_BATTLE) startRoutine(initBattle());
}

Routine SandBoxCustomBattleInit::initBattle() {
  co_await seconds(kLoadDelay);
  AudioManager::addAudioJob({soundClip("battle_start"), Vec3(0), kFanfareVolume, 0});
  loadMap();
  co_await seconds(kFadeInDelay);
  // This comes 0.5 seconds after the start at the earliest, and also when the map failed to load.
  ready.call();
}

void SandBoxCustomBattleInit::loadMap() {
  try {
    mainScript->restoreSavedMap(SandBoxMapPersister::readMap(SAND_BOX_MAP_LOCATION), true);
    // Clearing before saving makes the history begin with the loaded map.
    mainScript->clearHistory();
    mainScript->saveMapAndHistory();
  } catch (const FileError& error) {
    logProblemLoading(SAND_BOX_MAP_LOCATION, error);
    // Only a `FileError` is caught here, and the scene goes on without the map.
    failedToLoad_ = true;
  }
}

}  // namespace tussle
