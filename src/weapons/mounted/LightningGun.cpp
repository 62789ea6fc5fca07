/*
 * `build` fits the model with a tip, an end for the bolt and a glow that starts dark. `process`
 * then runs the states on the searcher's nearest enemy: in range it waits for `nextStrike_`,
 * charges with the glow on, and hands over to `tryToStrike`. That casts a ray from the tip and,
 * only on an enemy's zone, starts the next wait, hurts, pushes and shows the bolt. Losing the
 * enemy at any stage puts out the glow and starts over.
 */
#include "weapons/mounted/LightningGun.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Lighting.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/render/effects/Ribbons.h"
#include "shell/Util.h"
#include "units/framework/body/BodyTuning.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/LooseThings.h"
#include "weapons/common/Shooter.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kDamage = 400;
constexpr float kRange = 35;
// Wider than `kRange`, so that an enemy at the edge does not flip the state: one that came to 34 m
// and backs off to 36 m is still in range. At scale 2 the limits are 70 and 74 m.
constexpr float kLeaveRange = 37;
// Longer than the leaving range, as the ray starts at the tip and may run to an enemy's middle,
// while the range is measured to its nearest point.
constexpr float kReach = 50;
constexpr float kChargeTime = 0.5f;
constexpr RandomRange kFirstStrike{0, 0.5f};
constexpr RandomRange kBetweenStrikes{2, 2.5f};
/// Enemies lighter than this are aimed at their middle.
constexpr float kSmallEnemy = 30;
constexpr float kPush = 5000;
constexpr float kFastestPushed = 20;
constexpr float kPushTime = 0.2f;
/// What stops a bolt: the world and flesh. It arcs round a shield to the one who holds it.
constexpr LayerMask kBoltStops = kGroundLayers | LayerMask{Layer::Flesh};
constexpr Light kChargeGlow{Color::hex(0x9cc8ff), 2.5f};

}  // namespace

void LightningGun::build(Object& root) {
  addJointedModel(root, "weapons/lightningGun");
  auto& gun = root.add<LightningGun>();
  gun.addOutline(root, {0.4f, 0.8f, 0.4f}, {0, 0.4f, 0});
  gun.addSearcher(root);
  gun.lightningStart_ = root.findDescendant("tip");
  gun.lightningEnd_ = gun.lightningStart_->addChild("LightningEnd");
  gun.bolt_ = gun.lightningStart_->add<LightningBolt>();
  gun.bolt_->from = gun.lightningStart_;
  gun.bolt_->to = gun.lightningEnd_;
  gun.charge_ = gun.lightningStart_->add<PointLight>(kChargeGlow, 3.f);
  gun.charge_->setEnabled(false);
}

void LightningGun::activateExtra() {
  // The bolt's end stays where it struck, and no longer rides the gun.
  lightningEnd_->setParent(&looseThings());
}

Vec3 LightningGun::targetPoint() const {
  return enemySearcherScript->getTargetPoint(kSmallEnemy).position();
}

void LightningGun::process() {
  if (!enemySearcherScript->closestEnemy || !enemySearcherScript->closestDamagePoint) {
    state_ = State::OutOfRange;
    charge_->setEnabled(false);
    return;
  }
  const float range = distance(enemySearcherScript->getClosestDamagePointPosition(), position());
  switch (state_) {
    case State::OutOfRange:
      if (range >= kRange * scale1D()) return;
      // A wait still running from an earlier strike is kept, so stepping out of range and back
      // does not shorten it.
      if (nextStrike_.isOver()) nextStrike_.start(kFirstStrike.draw());
      state_ = State::InRange;
      return;
    case State::InRange:
      if (range > kLeaveRange * scale1D()) state_ = State::OutOfRange;
      if (!nextStrike_.isOver()) return;
      timeCharging_ = 0;
      charge_->setEnabled(true);
      state_ = State::Charging;
      return;
    case State::Charging:
      timeCharging_ += deltaTime();
      if (timeCharging_ <= kChargeTime) return;
      charge_->setEnabled(false);
      tryToStrike();
      state_ = State::InRange;
      return;
  }
}

void LightningGun::tryToStrike() {
  const Vec3 from = lightningStart_->position();
  const Shooter shooter(*animalScript);
  const auto hit = shooter.raycastPast({from, targetPoint() - from}, kReach * scale1D(), kBoltStops);
  DamageTaker* zone = hit ? shooter.enemyZone(*hit->collider) : nullptr;
  // A miss returns before the wait is drawn, so `nextStrike_` stays over and the next `process`
  // with an enemy begins a new charge.
  if (!zone) return;
  nextStrike_.start(kBetweenStrikes.draw());
  Util::playOneOf(sound("thunder"), hit->point, 1, 0.8f, "LightningGun", 0.05f);
  zone->dealDirectDamage(damageMultiplier * kDamage, animalScript);
  lightningEnd_->setPosition(hit->point);
  if (RigidBody* body = Util::getRigidBody(zone->object())) {
    auto& push = body->object().add<TempForceApplier>();
    push.bodyToPush = body;
    push.force = normalized(hit->point - from) * kPush;
    push.maxVelocity = kFastestPushed;
    push.time = kPushTime;
  }
  // The glow widens with the bolt's length: 7 m gives 3, and 35 m gives 7.
  bolt_->glowWidthMultiplier = distance(from, hit->point) / 7 + 2;
  bolt_->trigger();
  Object& spark = looseThings().addChild("LightningImpact", {hit->point});
  spark.add<ParticleSystem>(particles::sparks());
  destroyAfter(spark, 1);
}

// A gun shut down in mid-charge would otherwise stay lit, as `process` is what puts the glow out.
void LightningGun::deactivateExtra() {
  charge_->setEnabled(false);
}

}  // namespace tussle
