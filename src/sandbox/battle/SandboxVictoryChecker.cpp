/*
 * Judges a running battle and announces the result. Switching the object on clears the last result
 * and starts the clock; the checks then look at armies, flag and timers until one of them decides,
 * after which no further check is made. The flag's trigger reports through the static
 * `capturedTheFlag`, while the kill volume only kills units, which a later check of the armies
 * notices.
 */
#include "sandbox/battle/SandboxVictoryChecker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/spawners/Spawner.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

// Seconds.
constexpr float kCheckPeriod = 1;
constexpr float kAnnouncementDelay = 1.5f;
constexpr int kLongestShownTime = 99'999;

constexpr int kWyvernIndex = 68;
constexpr int kPteranodonIndex = 81;

// Every team but the player's is on the other side, so with teams 2 and 3 on the map both must be
// gone before the enemy is defeated. A producing spawner keeps its side in the battle even with no
// unit alive.
bool hasArmy(bool ofPlayer) {
  const auto isOfSide = [ofPlayer](int team) { return (team == kPlayerTeam) == ofPlayer; };
  return std::ranges::any_of(
             IAnimal::animalRegister,
             [&](const Ref<IAnimal>& animal) { return animal && isOfSide(animal->getTeam()) && animal->isAlive(); }) ||
         std::ranges::any_of(Spawner::spawners(), [&](const Spawner* spawner) {
           return isOfSide(spawner->settings.team) && spawner->isSpawnerStillProducing();
         });
}

}  // namespace

bool SandboxVictoryChecker::playerHasAnArmy() {
  return hasArmy(true);
}

bool SandboxVictoryChecker::enemyArmiesDefeated() {
  return !hasArmy(false);
}

std::optional<int> SandboxVictoryChecker::victoryTime() const {
  return countDown(mainScript->getWinAfterTime());
}

std::optional<int> SandboxVictoryChecker::defeatTime() const {
  return countDown(mainScript->getLoseAfterTime());
}

// Uses the time of the last check, so the number moves only when a check runs: a limit of 60 with
// 12.3 s elapsed gives 48. Limits above 99,999 are just not shown; `checkTimers` still applies
// them.
std::optional<int> SandboxVictoryChecker::countDown(int limit) const {
  if (!isRunning() || limit > kLongestShownTime) return std::nullopt;
  return roundToInt(static_cast<float>(limit) - elapsed_);
}

void SandboxVictoryChecker::onEnable() {
  outcome_ = BattleOutcome::Undecided;
  // The flag is static and outlives a battle; left set, it would win the next one at its first
  // check.
  capturedTheFlag = false;
  failedToSaveVictory_ = false;
  battleStartTime_ = now();
  elapsed_ = 0;
}

void SandboxVictoryChecker::update() {
  // The object stays on during the wait for the announcement, and the test of the outcome keeps a
  // second announcement from being started meanwhile.
  if (outcome_ != BattleOutcome::Undecided || !nextCheck_.tryStart(kCheckPeriod)) return;
  elapsed_ = now() - battleStartTime_;
  switch (mainScript->getWinCondition()) {
    case WinCondition::DeathMatch: outcome_ = deathMatch(); break;
    case WinCondition::CaptureTheFlag: outcome_ = captureTheFlag(); break;
  }
  if (outcome_ != BattleOutcome::Undecided) startRoutine(endBattleProcessing(kAnnouncementDelay));
}

BattleOutcome SandboxVictoryChecker::deathMatch() const {
  // Asked first, so if both sides die between two checks the battle is lost.
  if (!playerHasAnArmy()) return BattleOutcome::Defeat;
  return enemyArmiesDefeated() ? BattleOutcome::Victory : checkTimers();
}

// Killing every enemy decides nothing here. A touched flag wins even if the player's last unit has
// died since.
BattleOutcome SandboxVictoryChecker::captureTheFlag() const {
  if (capturedTheFlag) return BattleOutcome::Victory;
  return playerHasAnArmy() ? checkTimers() : BattleOutcome::Defeat;
}

BattleOutcome SandboxVictoryChecker::checkTimers() const {
  // The winning limit goes first: when both have passed by the same check, it is a victory.
  if (elapsed_ > static_cast<float>(mainScript->getWinAfterTime())) return BattleOutcome::Victory;
  if (elapsed_ > static_cast<float>(mainScript->getLoseAfterTime())) return BattleOutcome::Defeat;
  return BattleOutcome::Undecided;
}

Routine SandboxVictoryChecker::endBattleProcessing(float waitTime) {
  co_await seconds(waitTime);
  // Switching off leaves `outcome_` as it is until the next `onEnable`, so listeners can still
  // read it.
  object().setActive(false);
  if (outcome_ == BattleOutcome::Victory && SandBoxCustomBattleInit::IS_CUSTOM_BATTLE()) {
    failedToSaveVictory_ = !SandBoxCustomBattleInit::processVictory();
  }
  announced.call();
}

void CaptureTheFlag::onTriggerEnter(Collider& other) {
  const auto* unit = other.object().find<IAnimalInfo>();
  if (unit && unit->getTeam() == kPlayerTeam) SandboxVictoryChecker::capturedTheFlag = true;
}

void DeathNet::onTriggerEnter(Collider& other) {
  const auto* control = other.object().find<IAnimalRigidBodyControl>();
  IAnimal* animal = control ? control->animalScript.get() : nullptr;
  // Bodies that are already dead are left alone, and two kinds of unit, told by their prefab
  // index, are spared.
  if (!animal || !animal->isAlive()) return;
  if (animal->getPrefabIndex() != kWyvernIndex && animal->getPrefabIndex() != kPteranodonIndex) animal->kill();
}

// Puts everything that overlaps the box through the same rules as a fresh entry. The box collider
// gives the size to search, so without one nothing is caught.
void DeathNet::catchWhatLiesIn() {
  const auto* volume = object().find<BoxCollider>();
  if (!volume) return;
  for (Collider* other : overlapBox(object().pose(), volume->size(), layersMeeting(object().layer()))) {
    onTriggerEnter(*other);
  }
}

}  // namespace tussle
