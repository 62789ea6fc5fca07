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

struct CampaignBattle {
  std::filesystem::path mapLocation;
  std::string victoryKey;
};

std::optional<CampaignBattle> requested;
std::optional<CampaignBattle> running;
const OnRestart forgetRequest([] { requested.reset(); });

}  // namespace

void SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(std::filesystem::path mapLocation, std::string victoryKey) {
  requested = {std::move(mapLocation), std::move(victoryKey)};
}

bool SandBoxCustomBattleInit::IS_CUSTOM_BATTLE() {
  return running.has_value();
}

bool SandBoxCustomBattleInit::processVictory() {
  ShopManager::shopRegistry().SetInt(running.value().victoryKey, VICTORY_VALUE);
  return ShopManager::saveShopRegistry();
}

void SandBoxCustomBattleInit::awake() {
  running = std::exchange(requested, std::nullopt);
}

void SandBoxCustomBattleInit::onDestroy() {
  running.reset();
}

void SandBoxCustomBattleInit::initSandBoxCustomBattle() {
  if (running) startRoutine(initBattle());
}

Routine SandBoxCustomBattleInit::initBattle() {
  co_await seconds(kLoadDelay);
  AudioManager::addAudioJob({soundClip("battle_start"), Vec3(0), kFanfareVolume, 0});
  loadMap();
  co_await seconds(kFadeInDelay);
  ready.call();
}

void SandBoxCustomBattleInit::loadMap() {
  try {
    mainScript->restoreSavedMap(SandBoxMapPersister::readMap(running->mapLocation), true);
    mainScript->clearHistory();
    mainScript->saveMapAndHistory();
  } catch (const FileError& error) {
    logProblemLoading(running->mapLocation, error);
    failedToLoad_ = true;
  }
}

}  // namespace tussle
