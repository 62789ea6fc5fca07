/*
 * Carries a projectile from flight through its landing to litter. `fixedUpdate` calls the
 * subclass's `fly` until that reports a hit to `processHit`, which either bounces the thing off or
 * pushes, sticks and wounds. From then on `fixedUpdate` only applies the shove, until `comeToRest`
 * removes this component and leaves the object lying.
 */
#include "weapons/projectiles/StickingProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/LooseThings.h"

namespace tussle {
namespace {

// Both the length of the shove and the time this component lives on to apply it.
constexpr float kPushTime = 0.1f;
constexpr float kBurstScale = 0.55f;

}  // namespace

void StickingProjectile::fixedUpdate() {
  if (!landed_) return fly();
  shove_.apply();
}

void StickingProjectile::processHit(const RayHit& hit) {
  landed_ = true;
  // Cancels the flight's own timers, so it must come before the new one is set.
  stopRoutines();
  after(seconds(kPushTime), [this] { comeToRest(); });

  const Collider& struck = *hit.collider;
  if (rules_.bouncesOff.has(struck.layer())) {
    playSound(rules_.bounce);
    if (rules_.pushesWhatItBouncesOff) push(struck, nullptr);
    return bounce(hit);
  }
  // Null for friends and for things that are no unit.
  DamageTaker* enemy = shooter.enemyZone(struck);
  push(struck, rules_.pushesFriendsWhole ? struck.object().find<DamageTaker>() : enemy);
  stick(hit, struck.layer() == Layer::Flesh ? rules_.flesh : rules_.surface);
  // Last, because the damage may kill, and the push and the sticking still need the struck zone.
  if (enemy) wound(*enemy, hit);
}

void StickingProjectile::stick(const RayHit& hit, const StickingRules::Impact& impact) {
  playSound(impact);
  if (RigidBody* body = object().find<RigidBody>()) {
    body->setKinematic(true);  // It would fly on until the end of the frame.
    destroy(body);
  }
  destroy(object().find<MiscWeapon>());

  // Hit zones are destroyed at death, and the landscape outlives the battle: neither may carry it. Under a unit's root
  // it shares the unit's collision group, so its shaft never meets the bodies it is stuck in.
  Object& struck = hit.collider->object();
  if (struck.layer() == Layer::Flesh) {
    object().setParent(struck.parent());
  } else if (hit.collider->attachedBody()) {
    object().setParent(&struck);
  } else {
    object().setParent(&looseThings());
  }
  // Set after the change of parent. With a depth of 0.8 at scale 2 the origin ends 1.6 m beyond
  // the hit point.
  object().setPosition(hit.point + object().forward() * impact.depth.draw() * object().scale().x);

  using enum StickingRules::StuckShaft;
  if (rules_.stuckShaft == None) return destroy(solid.get());
  // A light shaft on what it is stuck in, not a part of its flesh.
  solid->setShapesMass(false);
  if (rules_.stuckShaft == SolidAtOnce) solid->setEnabled(true);
}

void StickingProjectile::wound(DamageTaker& zone, const RayHit& hit) {
  const float scale = object().scale().x;
  // The wound faces back along the shaft, the way the projectile came.
  openWound(zone, {hit.point, lookRotation(-object().forward())}, scale);
  if (rules_.burstsBlood)
    burstBlood(zone.getBloodType(), hit.point, zone.getAnimalScript()->object(), scale * kBurstScale);
  // Dealt after the blood, which still reads the zone and its unit.
  zone.dealDirectDamage(damage, shooter.animal, shooter.side());
}

void StickingProjectile::push(const Collider& struck, const DamageTaker* wholeUnit) {
  RigidBody* body = struck.attachedBody();
  // Landscape without a body cannot be shoved.
  if (!body) return;
  const float scale = object().scale().x;
  KnockBack knockBack = rules_.knockBack;
  // Grows as volume does: 600 N becomes 4800 at scale 2 and 75 at scale 0.5.
  knockBack.maxForce *= scale * scale * scale;
  const float mass = wholeUnit ? struckMass(*wholeUnit->getAnimalScript()) : body->mass();
  shove_.start(body, object().forward() * knockBack.getRecoilForce(mass), kPushTime, wholeUnit ? mass : 0);
}

void StickingProjectile::playSound(const StickingRules::Impact& impact) const {
  if (rules_.soundGap <= 0) return Util::playOneOf(sound(impact.sound), position(), impact.volume, rules_.spacialBlend);
  // The gap is shared by objects of the same name, and shrinks in slow motion: 0.1 s at half speed
  // is passed as 0.05.
  Util::playOneOf(sound(impact.sound), position(), impact.volume, rules_.spacialBlend, object().name,
                  rules_.soundGap * gameClock.timeScale);
}

void StickingProjectile::tumbleFrom(const RayHit& hit) {
  RigidBody& body = object().get<RigidBody>();
  object().setPosition(hit.point);
  body.setVelocity({});
  Vec3 spin;
  for (int axis = 0; axis < 3; ++axis) {
    // Size and sign are drawn apart, so each axis turns at 5 to 15 rad/s one way or the other and
    // never hangs near zero.
    spin[axis] = kBounceSpin.draw();
    spin[axis] *= Util::negOrPos();
  }
  body.setAngularVelocity(spin);
}

void StickingProjectile::comeToRest() {
  // The shaft may have been destroyed at the strike.
  if (solid) solid->setEnabled(true);
  // Only one that bounced or hit nothing still has its body; sticking destroys it.
  if (RigidBody* body = object().find<RigidBody>()) body->makeLitter();
  keepAsLitter(object(), shooter.root.get());
  destroy(this);
}

}  // namespace tussle
