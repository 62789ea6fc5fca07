/*
 * Turns the stored map, `sandBoxMap`, into placed things in the scene and back, and counts what
 * each army is worth. A new map, an undo step and the end of a battle all pass through
 * `restoreMap`, which clears the scene, sets light, landscape and wind, places the things and then
 * tells the listeners. Saving goes the other way, and the undo history takes its steps from the
 * saved map.
 */
#include "sandbox/SandboxMainScript.h"

#include "engine/core/Log.h"
#include "engine/render/Lighting.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "sandbox/world/LightingManager.h"
#include "shell/Util.h"
#include "shell/audio/Faders.h"
#include "shell/prompts/Adverts.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/sounds/SoundOnEnable.h"
#include "units/framework/weapons/IAttachedWeapon.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/LooseThings.h"

namespace tussle {
namespace {

constexpr int kFirstLandscape = 1;
/// Seconds in which restored units have surely started.
constexpr float kStatsDelayAfterRestore = 0.1f;

// A unit's own price plus that of its attached weapons; an attachment without a weapon adds
// nothing, so 100 with parts of 20 and none gives 120.
float priceWithParts(const IAnimal& animal) {
  float price = animal.getPrice();
  for (const auto& attachment : animal.rigidBodyControlScript->getAttachedWeapons()) {
    if (attachment.weapon) price += attachment.weapon->getPrice();
  }
  return price;
}

}  // namespace

// Seven significant digits without trailing zeros: 1200 for three units gives "1200/3", while
// 12345678 would turn into "1.234568e+07/3".
std::string TeamStats::text() const {
  return fmt::format("{:.7g}/{}", value, unitCount);
}

// The battle flag goes down first, because `saveMap` stores nothing while it is up. The save
// itself waits for the end of the frame, so the first history entry shows the scene as it is after
// `initSandBoxCustomBattle`.
void SandboxMainScript::start() {
  SoundOnEnableControlled::initTimes();
  Util::initSoundTimes();
  setBattleInProgress(false);
  natureMusicScript->turnAudioOn();
  createNewMap();
  saveMapAndHistory();
  sandBoxBattleInit->initSandBoxCustomBattle();
  ReklamaManager::processReklama();
}

void SandboxMainScript::restoreSavedMap(SandBoxMap savedMap, bool restorePlayerInitPosition) {
  sandBoxMap = std::move(savedMap);
  restoreMap(restorePlayerInitPosition);
}

void SandboxMainScript::restoreMap(bool restorePlayerInitPosition) {
  clearCurrentMap();
  restoreProps();
  const PlacedThings::Restored restored = placedThings->restore(sandBoxMap, getLandscape());
  restoreProblems_.skipped = restored.skipped;
  restoreProblems_.movedApart = restored.movedApart;
  if (const PlacedThings::Skipped& skipped = restoreProblems_.skipped; skipped.total() > 0) {
    logWarning("Of the map's things, {} cannot be made, {} are beyond the most a map holds and {} lie inside others",
               skipped.unmakeable, skipped.overCap, skipped.heaped);
  }
  if (restorePlayerInitPosition) movePlayerToInitPosition();
  updateTeamStats(kStatsDelayAfterRestore);
  // Listeners run before the new count is taken, so the team statistics they can read here are
  // still the old ones; `teamStatsChanged` follows after the delay.
  mapRestored.call();
}

void SandboxMainScript::restoreProps() {
  lightingManager->set(getLighting());
  // Only the landscape on show falls back to the first. The map keeps the number it came with, so
  // saving it again does not change that setting.
  restoreProblems_.replacedLandscape = !landscapeManager->hasMap(getLandscape());
  landscapeManager->setMap(restoreProblems_.replacedLandscape ? kFirstLandscape : getLandscape());
  landscapeManager->showPlacementBlocker();
  updateWindEffect();
}

void SandboxMainScript::clearCurrentMap() {
  placedThings->clear();
  clearLooseThings();
}

void SandboxMainScript::updateWindEffect() {
  windZone->strength = getWindStrength();
  windZone->turbulence = getWindTurbulence();
  windZone->pulseMagnitude = getWindPulse();
  windZone->pulseFrequency = getWindPulseFrequency();
  // Without strength the whole wind object is off, whatever the other three settings say.
  windZone->object().setActive(windZone->strength > 0);
}

void SandboxMainScript::saveMap() {
  // A battle's wreckage must never replace the map that the battle returns to.
  if (!BATTLE_IN_PROGRESS) placedThings->store(sandBoxMap);
}

void SandboxMainScript::saveMapAndHistory() {
  after(endOfFrame(), [this] {
    // The save must come first, since the history copies its step from `sandBoxMap`.
    saveMap();
    history_.add(sandBoxMap);
  });
}

void SandboxMainScript::undoChange() {
  // `canUndo` is asked before the history moves, so a refused undo loses no step. The camera stays
  // where the player has it.
  if (canUndo()) restoreSavedMap(*history_.undo(), false);
}

void SandboxMainScript::redoChange() {
  if (canRedo()) restoreSavedMap(*history_.redo(), false);
}

void SandboxMainScript::movePlayerToInitPosition() {
  const CameraPose pose = getCameraStart();
  player->setPose({pose.position, fromEuler(pose.eulerAngles)});
}

void SandboxMainScript::setInitPlayerPositionRotation() {
  setCameraStart({player->position(), player->eulerAngles()});
}

Vec3 SandboxMainScript::getPlayerPosition() {
  return player->position();
}

// Units count as long as they are registered, with no test for life. Attached weapons raise the
// value but not the head count: a unit of 100 carrying a weapon of 20, beside a stand-alone weapon
// of 5, gives 125 for 2.
TeamStats SandboxMainScript::countTeam(int team) const {
  TeamStats stats;
  const auto count = [&stats](float price) { stats = {stats.value + price, stats.unitCount + 1}; };
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    if (animal && animal->getTeam() == team) count(priceWithParts(*animal));
  }
  for (const IWeapon* weapon : PlacedThings::allIn<IWeapon>(placedThings->weaponItems)) {
    if (weapon->team == team) count(weapon->getPrice());
  }
  return stats;
}

void SandboxMainScript::updateTeamStats() {
  greenTeamStats_ = countTeam(kPlayerTeam);
  redTeamStats_ = countTeam(kUsualOpponent);
  teamStatsChanged.call();
}

void SandboxMainScript::updateTeamStats(float delay) {
  after(seconds(delay), [this] { updateTeamStats(); });
}

}  // namespace tussle
