/*
 * Keeps a list of units that touched the released gas and puts those near its middle to sleep at
 * every tick. Entries are added on trigger contact and never removed, so the distance test alone
 * spares those who walked out. Destroying the script restores the listed units.
 */
#include "units/humans/SleepGas.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "units/framework/body/IJointStrengthControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/explosives/Grenade.h"

namespace tussle {
namespace {

constexpr float kTick = 1;
/// Metres from the middle of the cloud within which a tick puts one to sleep.
constexpr float kSleepWithin = 6;

}  // namespace

void SleepGasScript::onTriggerEnter(Collider& other) {
  if (!grenadeScript || !grenadeScript->gasReleased()) return;
  const IAnimalInfo* info = other.object().find<IAnimalInfo>();
  if (!info || !info->animalScript) return;
  const Object& unit = info->animalScript->object();
  auto* control = unit.find<IJointStrengthControl>();
  // A unit can enter with several colliders, so the list is searched to keep one entry for each.
  if (!control || unit.name.find(kMasked) != std::string::npos || isListed(*control)) return;
  // The control is a bare pointer; the owner reference tells whether it may still be used.
  jointStrengthControls_.push_back(
      {.control = control, .owner = dynamic_cast<Component*>(control), .searcher = info->animalScript->enemySearcher});
}

void SleepGasScript::fixedUpdate() {
  // The cooldown is tried last, so it does not start before the gas is out.
  if (!grenadeScript || !grenadeScript->gasReleased() || !nextTimeToPutToSleep_.tryStart(kTick)) return;
  for (const Sleeper& sleeper : jointStrengthControls_) {
    if (sleeper.isAwakeable() && distance(position(), sleeper.searcher->position()) < kSleepWithin)
      sleeper.control->breakLimbsTemporarily();
  }
}

void SleepGasScript::onDestroy() {
  for (const Sleeper& sleeper : jointStrengthControls_) {
    if (sleeper.isAwakeable()) sleeper.control->restoreLimbsStrength();
  }
}

bool SleepGasScript::isListed(const IJointStrengthControl& control) const {
  return std::ranges::any_of(jointStrengthControls_, [&](const Sleeper& s) { return s.control == &control; });
}

}  // namespace tussle
