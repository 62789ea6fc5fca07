/*
 * Turns the touch of an enemy's hit zone into a timed hold. The trigger starts a grip, the masses
 * of both bodies are adjusted, and each physics step then deals damage or ends the hold. A hold
 * can also end when its zone leaves the trigger, when the hook is disabled or when a new hold
 * begins. `isPiercing_` tells these paths whether there is anything to undo.
 */
#include "units/framework/holds/ClawHook.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

constexpr float kTick = 0.2f;
/// The trigger grows during a hold, so that the victim's struggling does not take it out.
constexpr Vec3 kHoldingScale{1, 1.5f, 1};

}  // namespace

std::optional<int> ClawHook::team() const {
  if (keptTeam) return keptTeam;
  // In the editor enemies may stand jaw to jaw, and one that died there would be lost from the map.
  if (!animalScript || !animalScript->isAIOn()) return std::nullopt;
  return animalScript->getTeam();
}

Ref<IAnimal> ClawHook::attacker() const {
  if (keptTeam && animalScript && !animalScript->isAlive()) return {};
  return animalScript;
}

void ClawHook::onTriggerEnter(Collider& other) {
  if (isPiercing_ || !isRunning() || !rest_.isOver()) return;
  const std::optional<int> side = team();
  if (!side) return;
  DamageTaker* zone = findEnemyZone(other, *side);
  // A lock sits on the victim's body, so what this hook holds does not make its own body count as
  // held.
  if (zone && (canBiteEvenIfBitten || !isHeld(*piercerRigidBody))) startPiercing(other, *zone);
}

void ClawHook::onTriggerExit(Collider& other) {
  if (!ignoreTriggerExit && grip_.zone && &other.object() == &grip_.zone->object()) stopPiercing();
}

void ClawHook::startPiercing(Collider& other, DamageTaker& damageTaker) {
  stopPiercing();
  // A failed grip leaves `isPiercing_` false, so nothing further down has to be undone.
  if (!grip_.take(other, damageTaker, *piercerRigidBody, maximumBiteForce)) return;
  isPiercing_ = true;
  heldSince_ = now();
  if (optionalHitSound) optionalHitSound->playHitSound();
  if (blood) blood->startBloodFlow(damageTaker.getBloodType());
  object().setLocalScale(kHoldingScale);

  lendMasses();
  hold_.start(pierceTime.draw());
}

void ClawHook::stopPiercing() {
  // Clearing the flag first makes a second call harmless: masses are not paid back twice, and the
  // rest does not start anew.
  if (!std::exchange(isPiercing_, false)) return;
  if (blood) blood->stopBloodFlow();
  object().setLocalScale(1);
  grip_.letGo();
  // `letGo` keeps the body and the stored masses, which are still needed here.
  payBackMasses();
  rest_.start(minTimeBetweenPiercing);
}

void ClawHook::lendMasses() {
  ownMass_ = RigidBodyBittenScript::ownMassOf(*piercerRigidBody);
  isPinning_ = piercerRigidBody->isKinematic();
  if (grip_.isFixed) return;
  auto& held = RigidBodyBittenScript::of(*grip_.body);
  if (isPinning_) return held.addSteadying(grip_.victimMass);
  // A 3 kg hook body and an 8 kg held one both weigh 8 kg after these two calls.
  RigidBodyBittenScript::of(*piercerRigidBody).addMass(grip_.bodyMass);
  held.addMass(ownMass_);
}

void ClawHook::payBackMasses() {
  if (grip_.isFixed) return;
  if (grip_.body) {
    auto& held = RigidBodyBittenScript::of(*grip_.body);
    isPinning_ ? held.removeSteadying(grip_.victimMass) : held.removeMass(ownMass_);
  }
  // `removeMass` looks for an equal number, so this must be the mass noted when the hold began,
  // not the present one.
  if (!isPinning_ && piercerRigidBody) RigidBodyBittenScript::of(*piercerRigidBody).removeMass(grip_.bodyMass);
}

void ClawHook::overrideAnchor(const Vec3& anchorPos) {
  if (grip_.joint) grip_.joint->setConnectedAnchor(anchorPos);
}

void ClawHook::fixedUpdate() {
  if (!isPiercing_) return;
  const bool holds = grip_.holds() && !hold_.isOver();
  if (holds && grip_.isVictimAlive() && nextTick_.tryStart(kTick)) {
    grip_.zone->dealDirectDamage(damagePerSecond * kTick, *piercerRigidBody, attacker());
  }
  // The victim is checked again after the tick, so one that it has just killed is let go in the
  // same step.
  if (!holds || (!grip_.isVictimAlive() && !holdAfterDeath)) stopPiercing();
}

}  // namespace tussle
