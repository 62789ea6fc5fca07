#include "weapons/projectiles/Arrow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/props/TeamColourSetter.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kLength = 0.8f;
constexpr float kMass = 0.05f;

constexpr StickingRules kRules{
    .bouncesOff = {Layer::Shield},
    .bounce = {.sound = "arrow_bounce", .volume = 0.5f},
    .surface = {.sound = "arrow_stick", .volume = 0.5f, .depth = RandomRange{-0.55f, -0.45f} * kLength},
    .flesh = {.sound = "arrow_hit_flesh", .volume = 0.6f, .depth = RandomRange{-0.35f, -0.25f} * kLength},
    .soundGap = 0.03f,
    .knockBack = {.maxForce = 300, .maxForceToMassRatio = 15},
    .burstsBlood = true,
    .stuckShaft = StickingRules::StuckShaft::None,
};

/// It looks this far along its flight, and takes a hit this near.
constexpr float kLookAhead = 5;
constexpr float kHitWithin = 1.5f;
/// Seconds after the release at which a miss stops in the air, and after that at which it is gone.
constexpr float kLongestFlight = 3;
constexpr float kHangsFor = 5;
constexpr float kLifeAfterBounce = 3;

void build(Object& root) {
  root.setLayer(Layer::Projectile);
  auto& body = root.add<RigidBody>(kMass);
  body.setContinuousCollision(true);
  body.setMaxAngularVelocity(2 * StickingProjectile::kBounceSpin.max);
  addModel(root, "weapons/arrow");
  auto& shaft = root.add<CapsuleCollider>(Vec3(0, 0, 0.05f), Vec3(0, 0, kLength - 0.05f), 0.012f);
  shaft.setEnabled(false);
  root.add<Arrow>().solid = shaft;
}

}  // namespace

Arrow::Arrow() : StickingProjectile(kRules) {}

Arrow& Arrow::fire(const Shooter& shooter, const Pose& pose, const Vec3& velocity, float damage) {
  Object& fired = Prefab{"Arrow", build}.instantiate(pose, 1, shooter.root.get());
  fired.get<RigidBody>().setVelocity(velocity);
  auto& arrow = fired.get<Arrow>();
  arrow.shooter = shooter;
  arrow.damage = damage;
  return arrow;
}

void Arrow::start() {
  after(seconds(kLongestFlight), [this] { freeze(); });
}

/// It turns along its flight, and takes the nearest thing ahead that is not its shooter's.
void Arrow::fly() {
  RigidBody& body = object().get<RigidBody>();
  const Vec3 velocity = body.velocity();
  if (length(velocity) <= 0) return;
  object().setRotation(lookRotation(velocity));
  body.setAngularVelocity({});
  const auto hit = raycast({position(), velocity}, kLookAhead, kShotLayers);
  if (hit && hit->distance < kHitWithin && !shooter.owns(*hit->collider)) processHit(*hit);
}

void Arrow::bounce(const RayHit& hit) {
  solid->setEnabled(true);
  tumbleFrom(hit);
  destroyAfter(object(), kLifeAfterBounce);
}

/// A miss hangs where it got to, as spent, and then goes.
void Arrow::freeze() {
  if (RigidBody* body = object().find<RigidBody>()) {
    body->setKinematic(true);
    destroy(body);
  }
  destroyAfter(object(), kHangsFor);
  destroy(this);
}

}  // namespace tussle
