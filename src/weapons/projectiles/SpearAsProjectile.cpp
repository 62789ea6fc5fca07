/*
 * Builds and throws a spear whose hits are found by a ray from its point, not by its collider.
 * `throwSpear` assembles it at the thrower's scale, then sets velocity, shooter and damage; from
 * there `fly` looks ahead in each physics step, and the base class handles the landing.
 */
#include "weapons/projectiles/SpearAsProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Prefab.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

// At namespace scope, so that it outlives each spear that keeps a reference to it.
constexpr StickingRules kRules{
    .bouncesOff = {Layer::Shield},
    .bounce = {.sound = "spear_bounce", .volume = 0.2f},
    .surface = {.sound = "spear_stick", .volume = 0.6f, .depth = {0.4f, 0.4f}},
    .flesh = {.sound = "spear_hit_flesh", .volume = 0.5f, .depth = {0.8f, 0.8f}},
    .knockBack = {.maxForce = 600, .maxForceToMassRatio = 25},
    .pushesWhatItBouncesOff = true,
    .burstsBlood = true,
};

constexpr float kMass = 0.4f;
constexpr float kLongestFlight = 3;
/// Metres ahead of the point; more than it flies in a step.
constexpr float kReach = 0.9f;

void build(Object& root) {
  constexpr Vec3 kGrip{0, 0, -1.2f};
  root.setLayer(Layer::Projectile);
  // The limit is 30 rad/s. A bounce may draw 15 about all three axes, about 26 in all, which still
  // fits.
  root.add<RigidBody>(kMass).setMaxAngularVelocity(2 * StickingProjectile::kBounceSpin.max);
  root.add<MiscWeapon>();
  addModel(root, "gear/pilum", {kGrip});
  auto& shaft = root.add<CapsuleCollider>(Vec3(0, 0, -1.85f), Vec3(0, 0, -0.45f), 0.025f);
  // Off in flight, when the ray alone finds hits; `comeToRest` switches it on.
  shaft.setEnabled(false);
  root.add<SpearAsProjectile>().solid = shaft;
}

}  // namespace

SpearAsProjectile::SpearAsProjectile() : StickingProjectile(kRules) {}

void SpearAsProjectile::start() {
  // For a spear that hits nothing. A hit cancels this timer.
  after(seconds(kLongestFlight), [this] { comeToRest(); });
}

void SpearAsProjectile::fly() {
  const auto hit = raycast({position(), object().get<RigidBody>().velocity()}, kReach, kShotLayers);
  // The thrower's own colliders are passed over, since the spear starts right beside them.
  if (hit && !shooter.owns(*hit->collider)) processHit(*hit);
}

void SpearAsProjectile::bounce(const RayHit& hit) {
  tumbleFrom(hit);
}

SpearAsProjectile& throwSpear(IAnimal& thrower, const Pose& pose, const Vec3& velocity, float damage) {
  Object& root = thrower.object();
  Object& thrown = Prefab{"Spear", build}.instantiate(pose, root.scale().x, &root);
  thrown.get<RigidBody>().setVelocity(velocity);
  auto& spear = thrown.get<SpearAsProjectile>();
  spear.shooter = thrower;
  spear.damage = damage;
  return spear;
}

}  // namespace tussle
