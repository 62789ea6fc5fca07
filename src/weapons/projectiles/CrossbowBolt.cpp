#include "weapons/projectiles/CrossbowBolt.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Prefab.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr float kMass = 0.08f;
constexpr float kTouchRadius = 0.06f;
/// Seconds in which it flies clear of its shooter, and by which it goes off before it would reach its aim.
constexpr float kArmingTime = 0.1f;
constexpr float kEarly = 0.05f;
/// It hurts and shoves hard: two legionnaires seldom stand against her bolts, four mostly outlast them.
constexpr ExplosionSettings kBurst{.radius = 4.25f,
                                   .maxDamage = 265,
                                   .push = {.maxForce = 4000, .maxForceToMassRatio = 60},
                                   .explosionSound = "explosion_small",
                                   .audioVolume = 0.7f,
                                   .ignoreOwnerAnimal = true};

/// The burst sits in the head, this far along the bolt from its tail.
constexpr Vec3 kHead{0, 0, 0.3f};

}  // namespace

CrossbowBolt& CrossbowBolt::fire(const Shooter& shooter, const Pose& pose, const Vec3& velocity, float flightTime,
                                 float damageMultiplier) {
  const Prefab prefab{"CrossbowBolt", [](Object& root) {
                        root.setLayer(Layer::Projectile);
                        root.add<RigidBody>(kMass).setContinuousCollision(true);
                        addModel(root, "weapons/crossbowBolt");
                        root.add<SphereCollider>(kTouchRadius, kHead).setTrigger(true);
                        root.add<CrossbowBolt>().explosion_ = addFieryExplosion(root, kBurst, kHead);
                      }};
  Object& fired = prefab.instantiate(pose, 1, shooter.root.get());
  fired.get<RigidBody>().setVelocity(velocity);
  auto& bolt = fired.get<CrossbowBolt>();
  bolt.explosion_->owner = shooter;
  bolt.explosion_->maxDamage *= damageMultiplier;
  bolt.after(seconds(std::max(flightTime - kEarly, 0.f)), [&bolt] { bolt.detonate(); });
  return bolt;
}

void CrossbowBolt::start() {
  arming_.start(kArmingTime);
}

/// It points along its flight.
void CrossbowBolt::fixedUpdate() {
  const RigidBody& body = object().get<RigidBody>();
  if (length(body.velocity()) > 0) object().setRotation(lookRotation(body.velocity()));
}

void CrossbowBolt::onTriggerEnter(Collider&) {
  if (arming_.isOver()) detonate();
}

void CrossbowBolt::detonate() {
  if (!explosion_) return;
  explosion_->setOff();
  explosion_ = {};
  destroy(object());
}

}  // namespace tussle
