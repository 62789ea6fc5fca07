/*
 * Turns trigger contacts into sound, blood and damage. The contact weapons share three helpers:
 * one rejects a weapon without a holder and the holder's own body, one finds an enemy's damage
 * zone, and one deals the fixed damage. Cooldowns keep repeated contacts from counting each time.
 * The spear handles no contacts here; it passes its holder and damage on to its hook.
 */
#include "weapons/hand/HandWeapons.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {
namespace {

bool mayStrike(const IWeaponOnHand& weapon, const Collider& touched) {
  return weapon.animalScript && !touched.object().isUnder(weapon.animalScript->object());
}

// Reads the holder without a check, so call it only once `mayStrike` has answered true.
DamageTaker* enemyZone(const IWeaponOnHand& weapon, const Collider& touched) {
  return findEnemyZone(touched, weapon.animalScript->getTeam());
}

void hurt(const IWeaponOnHand& weapon, DamageTaker& zone) {
  zone.dealDirectDamage(weapon.hitDamage, *weapon.rigBody, weapon.animalScript);
}

}  // namespace

void SwordOnHand::trigger(const Collider& touched, const Vec3& place) {
  if (!mayStrike(*this, touched)) return;
  if (nextSound_.tryStart(timeBetweenDoSound)) Util::playOneOf(hitSound, place, 0.5f, 0.8f);
  DamageTaker* zone = enemyZone(*this, touched);
  // The zone is tested before the cooldown, so touching the ground or a friend does not use up the
  // pause between wounds.
  if (!zone || !nextDamage_.tryStart(timeBetweenDoDamage)) return;
  if (bloodOn) openWound(*zone, {place, lookRotation(kUp)});
  hurt(*this, *zone);
}

void SwordOnHandTriggerDetector::onTriggerEnter(Collider& other) {
  if (swordOnHand) swordOnHand->trigger(other, position());
}

void SpearOnHand::initExtra() {
  // The hook gets its holder and damage before its object is switched on, so it does not start
  // without them.
  piercer->animalScript = animalScript;
  piercer->damagePerSecond = hitDamage;
  piercer->object().setActive(true);
}

void KickSoundAndInflicter::onTriggerEnter(Collider& other) {
  // `tryStart` comes last because it starts the pause: a contact that has no damage zone must not
  // spend it.
  if (!mayStrike(*this, other) || !other.object().find<DamageTaker>() || !nextBlow_.tryStart(coolOffTime)) return;
  Util::playOneOf(punchSound, position(), volume, 0.8f);
  if (DamageTaker* zone = enemyZone(*this, other)) hurt(*this, *zone);
}

void PiercerScript::onTriggerEnter(Collider& other) {
  constexpr float kTimeBetweenStabs = 0.3f;
  constexpr float kBleedingTime = 0.2f;
  DamageTaker* zone = mayStrike(*this, other) ? enemyZone(*this, other) : nullptr;
  if (!zone || !nextStab_.tryStart(kTimeBetweenStabs)) return;
  Util::playOneOf(hitSound, position(), 0.5f, 0.7f);
  bloodSplash->startBloodFlow(zone->getBloodType(), kBleedingTime);
  hurt(*this, *zone);
}

}  // namespace tussle
