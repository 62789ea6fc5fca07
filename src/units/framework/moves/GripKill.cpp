/*
 * Kills the unit that a hook caught in the present attack, with a crunch and a burst of blood
 * where it was held.
 */
#include "units/framework/moves/GripKill.h"

#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"

namespace tussle {

bool killInGrip(ClawHook& hook, const GripKill& kill, Object& unit, float attackBegan) {
  IAnimal* victim = kill.whileHeld ? heldPrey(hook) : lastPrey(hook);
  // A hold from 9.8 is too old for an attack begun at 10; one from exactly 10 counts.
  if (!victim || hook.heldSince() < attackBegan) return false;
  // Place and blood type are read first, so that they do not depend on what letting go and dying
  // leave behind.
  const Ref<RigidBody>& body = hook.getPiercedRigidBody();
  const Vec3 at = body ? body->position() : victim->object().position();
  Util::playOneOf(sound(kill.sound), at, kill.volume, kill.spatialBlend);
  const BloodType blood = victim->damageProcessorScript->bloodType;
  if (kill.releasesFirst) hook.stopPiercing();
  victim->kill();
  burstBlood(blood, at, unit, kill.burstScale);
  return true;
}

}  // namespace tussle
