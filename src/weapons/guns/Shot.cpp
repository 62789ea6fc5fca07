/*
 * Decides what a bullet does where it lands. The struck collider is first resolved to a damage
 * zone; without one the shot splashes and reckons a push for a loose body, with one it sounds,
 * wounds and damages the unit. Either way the push is only returned, and applying it is left to
 * the caller.
 */
#include "weapons/guns/Shot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {

Shot::Push Shot::land(const RayHit& hit, const Vec3& direction, const Shooter& shooter, const RigidBody* hitter) const {
  constexpr float kBurstScale = 0.55f;
  constexpr float kThudGap = 0.12f;
  const Collider& struck = *hit.collider;
  // With friendly fire, any damage zone on the struck object counts; otherwise a collider that the
  // shooter does not count as an enemy's is treated like scenery.
  DamageTaker* zone = allowFriendlyFire ? struck.object().find<DamageTaker>() : shooter.enemyZone(struck);
  if (!zone) {
    splash(hit, direction);
    const RigidBody* body = struck.attachedBody();
    // The unit mass stays 0 here, even when the body's own mass shaped the force.
    return {direction * knockBack.getRecoilForce(body ? body->mass() : 0)};
  }

  const IAnimal& victim = *zone->getAnimalScript();
  const float mass = struckMass(victim);
  Util::playOneOf(sound("hit_flesh"), hit.point, 0.3f, 0.9f, "bulletInFlesh", kThudGap);
  openWound(*zone, {hit.point, lookRotation(-direction)});
  if (burstsBlood) burstBlood(zone->getBloodType(), hit.point, victim.object(), kBurstScale);
  if (hitter) {
    zone->dealDirectDamage(hitDamage, *hitter, shooter.animal, shooter.side());
  } else {
    zone->dealDirectDamage(hitDamage, shooter.animal, shooter.side());
  }
  return {direction * knockBack.getRecoilForce(mass), mass};
}

}  // namespace tussle
