/*
 * Moves a bolt by hand along its forward axis, casting a ray before each step, and hands the first
 * hit to the shared sticking logic. The bolt has no rigid body in flight; bounce() adds one and
 * enables the collider, and physics carries it from there. Scale sets its reach, speed and mass
 * after a bounce.
 */
#include "weapons/projectiles/BallistaBolt.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Ribbons.h"
#include "engine/scene/Prefab.h"
#include "units/framework/props/TeamColourSetter.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kLength = 1.2f;
constexpr float kSpeed = 60;
constexpr float kLongestFlight = 3;
constexpr float kLifeAfterBounce = 6;

constexpr StickingRules kRules{
    .bouncesOff = {Layer::Shield, Layer::Hard},
    .bounce = {.sound = "hit_metal_heavy", .volume = 1},
    .surface = {.sound = "spear_stick", .volume = 0.6f, .depth = RandomRange{-0.85f, -0.65f} * kLength},
    .flesh = {.sound = "spear_hit_flesh", .volume = 0.6f, .depth = RandomRange{-0.65f, -0.35f} * kLength},
    .spacialBlend = 0.8f,
    .soundGap = 0.04f,
    .knockBack = {.maxForce = 5000, .maxForceToMassRatio = 300},
    .pushesFriendsWhole = true,
    .stuckShaft = StickingRules::StuckShaft::SolidAtOnce,
};

void build(Object& root) {
  constexpr Ink kWake{Color::hex(0xffffff, 0.55f)};
  root.setLayer(Layer::Projectile);
  addModel(root, "weapons/bolt");
  root.add<Trail>(kWake, 0.1f, 0.14f);
  // The box spans 0 to 0.72 from the tail, leaving the front 40% of the shaft without a collider.
  // It stays off in flight.
  auto& shaft = root.add<BoxCollider>(Vec3(0.05f, 0.05f, kLength * 0.6f), Vec3(0, 0, kLength * 0.3f));
  shaft.setEnabled(false);
  root.add<BallistaBolt>().solid = shaft;
}

}  // namespace

BallistaBolt::BallistaBolt() : StickingProjectile(kRules) {}

BallistaBolt& BallistaBolt::fire(const Pose& pose, float scale, const Shooter& shooter, float damage) {
  Object& fired = Prefab{"BallistaBolt", build}.instantiate(pose, scale, shooter.root.get());
  fired.findInChildren<MeshRenderer>()->material.teamColor = teamColour(shooter.team);
  auto& bolt = fired.get<BallistaBolt>();
  bolt.shooter = shooter;
  bolt.damage = damage;
  return bolt;
}

float BallistaBolt::speed() const {
  // Speed grows with the square root of scale: 60 at scale 1, 120 at scale 4.
  return kSpeed * std::sqrt(object().scale().x);
}

void BallistaBolt::start() {
  after(seconds(kLongestFlight), [this] { destroy(object()); });
}

void BallistaBolt::fly() {
  const float step = speed() * deltaTime();
  // The ray starts at the tail, so it must cover the bolt's length plus this step: 1.2 + 1.2 at
  // scale 1 and 0.02 s. Without the step, the tip could pass through something thin.
  const auto hit = raycast({position(), object().forward()}, kLength * object().scale().x + step, kShotLayers);
  if (!hit) return object().setPosition(position() + object().forward() * step);
  object().get<Trail>().emitting = false;
  processHit(*hit);
}

void BallistaBolt::bounce(const RayHit&) {
  solid->setEnabled(true);
  // Mass follows volume, so scale 2 weighs 8.
  auto& body = object().add<RigidBody>(std::pow(object().scale().x, 3.f));
  body.setContinuousCollision(true);
  body.setVelocity(object().forward() * speed() / 2.f);
  destroyAfter(object(), kLifeAfterBounce);
}

}  // namespace tussle
