/*
 * Answers what a hook holds and acts on that unit. The hook keeps its reference to the pierced
 * animal after letting go, so most of these functions read that reference, and heldPrey adds the
 * test that the hook is still piercing. Damage and blood go through the prey's own damage
 * processor. The span functions ask or command several hooks at once and expect no empty entries.
 */
#include "units/framework/holds/HeldPrey.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

IAnimal* heldPrey(const ClawHook& hook) {
  const Ref<IAnimal>& prey = hook.getPiercedAnimalScript();
  return hook.isPiercing() && prey && prey->isAlive() ? prey.get() : nullptr;
}

// Leaves out the isPiercing test of heldPrey, so a move can finish on prey that has just slipped
// off.
IAnimal* lastPrey(const ClawHook& hook) {
  const Ref<IAnimal>& prey = hook.getPiercedAnimalScript();
  return prey && prey->isAlive() ? prey.get() : nullptr;
}

void hurtHeldPrey(const ClawHook& hook, float damage, const Ref<IAnimal>& attacker) {
  if (const Ref<IAnimal>& prey = hook.getPiercedAnimalScript()) {
    prey->damageProcessorScript->processDamage(damage, randomHitterCode(), attacker);
  }
}

void woundHeldPrey(const ClawHook& hook, float damage, const IAnimal& attacker) {
  if (const Ref<IAnimal>& prey = hook.getPiercedAnimalScript()) {
    prey->damageProcessorScript->processDamageExtra(damage, attacker.getTeam());
  }
}

void killHeldPrey(const ClawHook& hook) {
  if (const Ref<IAnimal>& prey = hook.getPiercedAnimalScript()) prey->kill();
}

bool burstHeldPreysBlood(const ClawHook& hook, Object& parent) {
  const Ref<IAnimal>& prey = hook.getPiercedAnimalScript();
  const Ref<RigidBody>& body = hook.getPiercedRigidBody();
  if (!prey || !body) return false;
  // The kind of blood comes from the prey, but the place is the pierced body, which may be a limb
  // far from its root.
  burstBlood(prey->damageProcessorScript->bloodType, body->position(), parent);
  return true;
}

ClawHook* firstHolding(std::span<const Ref<ClawHook>> hooks) {
  // The order of the span decides when several hooks hold.
  const auto found = std::ranges::find_if(hooks, [](const Ref<ClawHook>& hook) { return hook->isPiercing(); });
  return found == hooks.end() ? nullptr : found->get();
}

bool isAnyHolding(std::span<const Ref<ClawHook>> hooks) {
  return firstHolding(hooks) != nullptr;
}

void letGoAll(std::span<const Ref<ClawHook>> hooks) {
  for (const Ref<ClawHook>& hook : hooks) hook->stopPiercing();
}

void restAll(std::span<const Ref<ClawHook>> hooks, float rest) {
  for (const Ref<ClawHook>& hook : hooks) {
    // Letting go comes first, so that the rest given here is set after any pause of the hook's
    // own.
    hook->stopPiercing();
    hook->disableTemporarily(rest);
  }
}

}  // namespace tussle
