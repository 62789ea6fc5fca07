/*
 * A lump is built in the hand with its burst already attached but switched off. Launching gives it
 * an owner, a body and a speed, and the first collision stops it and switches the burst on, which
 * then does the damage and the pushing by itself. Overrides change the burst's own settings, so
 * they have to come before it bursts.
 */
#include "weapons/explosives/Poojectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticlePresets.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr ExplosionSettings kSplat{.radius = 3,
                                   .maxDamage = 90,
                                   .push = {.maxForce = 1500, .maxForceToMassRatio = 35},
                                   .explosionSound = "splat",
                                   .ignoreOwnerAnimal = true,
                                   .ignoreFriends = true};
constexpr float kMass = 0.5f;
constexpr float kTimeToClearHand = 0.1f;
constexpr float kLongestFlight = 10;
constexpr float kAfterlife = 3;

void addSplatter(Object& burst) {
  constexpr Color kDung = Color::hex(0x5e3c1a);
  Object& splatter = burst.addChild("Splatter");
  splatter.setLocalScale(1.6f);
  splatter.add<ParticleSystem>(particles::bloodBurst()).tint = kDung;
  splatter.add<ParticleSystem>(particles::dust(Color::hex(0x8a8434)));
}

}  // namespace

Poojectile& Poojectile::addTo(Object& hand, const Pose& local) {
  Object& lump = hand.addChild("Poojectile", local);
  lump.setLayer(Layer::Projectile);
  lump.add<SphereCollider>(0.14f).setEnabled(false);
  auto& poojectile = lump.add<Poojectile>();
  poojectile.pooObject_ = addModel(lump, "weapons/dung");
  poojectile.explosionScript_ = addExplosion(lump, kSplat);
  addSplatter(poojectile.explosionScript_->object());
  return poojectile;
}

void Poojectile::overrideDamage(float multiplier) {
  explosionScript_->applyDamageMultiplier(multiplier);
}

void Poojectile::overridePush(float multiplier) {
  // Both limits are scaled, which keeps their proportion: a multiplier of 2 turns 1500 and 35 into
  // 3000 and 70.
  explosionScript_->push.maxForce *= multiplier;
  explosionScript_->push.maxForceToMassRatio *= multiplier;
}

void Poojectile::launch(IAnimal& thrower, const Vec3& velocity) {
  object().setParent(&thrower.object());
  explosionScript_->owner = thrower;
  // The body is added only now; in the hand the lump has none and moves as a child of the hand.
  auto& body = object().add<RigidBody>(kMass);
  body.setContinuousCollision(true);
  body.setVelocity(velocity);
  // The lump starts inside the reach of the thrower's own colliders, and would burst on them if it
  // were solid at once.
  after(seconds(kTimeToClearHand), [this] { object().get<SphereCollider>().setEnabled(true); });
  after(seconds(kLongestFlight), [this] { destroy(object()); });
}

void Poojectile::onCollisionEnter(Collider&) {
  object().get<RigidBody>().setKinematic(true);
  // With the collider off, no second contact can run this again.
  object().get<SphereCollider>().setEnabled(false);
  // Unlike a mine's blast, the burst stays a child and goes with the lump after 3 s, long after
  // its 0.3 s of pushing.
  explosionScript_->object().setActive(true);
  destroy(pooObject_);
  // Drops the flight limit set in launch. A lump that hits after 8 s would otherwise vanish 2 s
  // later, not 3.
  stopRoutines();
  destroyAfter(object(), kAfterlife);
}

}  // namespace tussle
