/*
 * Makes a gas canister that is carried, thrown and then spent. `addTo` builds it with its collider
 * and gas off, `detach` gives it a body of its own, and `activate` starts both the steering and
 * the routine that times the gas. The physics step steers it only while it has a body, a target
 * and time left. When the routine ends, `makeInert` strips it down to a plain can.
 */
#include "weapons/explosives/Grenade.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kMass = 0.3f;
constexpr float kFuseTime = 3;
constexpr float kGasTime = 9;
constexpr float kCreepForce = 6;
/// Metres a second, from which on it is not steered.
constexpr float kCreepSpeed = 5;
constexpr float kCloudRadius = 4;

// The clip switches the trigger on at its start and grows its object from a twentieth to full size
// in 2 s, so the radius goes from 0.2 m to 4 m.
const Clips& cloudClips() {
  static const Clips clips = makeClips({
      Clip("Idle", 1),
      Clip("GrenadeStart", 2).enabled("cloud", {{0, true}}).scale("", {{0, Vec3(0.05f)}, {2, Vec3(1), Ease::Out}}),
  });
  return clips;
}

ParticleEffect sleepingGas() {
  constexpr Color kGas = Color::hex(0xb48ae0);
  ParticleEffect gas = particles::fumes(kGas, kCloudRadius);
  ParticleLayer& cloud = gas.front();
  cloud.cone = 88;
  cloud.rate = 22;
  cloud.life = {2, 3};
  cloud.growth = 7;
  cloud.gravity = 0.3f;
  return gas;
}

}  // namespace

Grenade& Grenade::addTo(Object& carrier, const Pose& local) {
  Object& can = carrier.addChild("Grenade", local);
  can.setLayer(Layer::Projectile);
  addModel(can, "weapons/grenade");
  // Off while it is carried; `detach` switches it on once the can has a body.
  can.add<CapsuleCollider>(0.045f, 0.18f).setEnabled(false);
  auto& grenade = can.add<Grenade>();
  grenade.gas_ = can.addChild("Gas").add<ParticleSystem>(sleepingGas(), ParticleSystem::Start::WhenPlayed);

  Object& area = can.addChild("SleepArea");
  area.setLayer(Layer::Area);
  auto& cloud = area.add<SphereCollider>(kCloudRadius);
  cloud.setTrigger(true);
  cloud.setEnabled(false);
  grenade.sleepColliderAnimator_ = area.add<Animator>(cloudClips(), AnimatorClock::PhysicsStep);
  // The name must match the one that the clip enables, or the trigger would stay off.
  grenade.sleepColliderAnimator_->bind("cloud", cloud);
  return grenade;
}

Object& Grenade::sleepArea() const {
  return sleepColliderAnimator_->object();
}

void Grenade::detach(const Vec3& velocity) {
  // It moves from the carrier to the unit's root, so it no longer follows the hand but still
  // belongs to the unit. The unit is looked up from the present parent and used unchecked, so the
  // can must still hang under one.
  object().setParent(&Util::getAnimalScript(object())->object());
  auto& body = object().add<RigidBody>(kMass);
  body.setVelocity(velocity);
  body.setDrag(0.02f);
  body.setAngularDrag(0.1f);
  object().get<CapsuleCollider>().setEnabled(true);
  object().add<MiscWeapon>();
}

void Grenade::activate(Object* target) {
  target_ = target;
  // Steering lasts as long as the fuse, so the creeping stops as the gas comes out.
  steering_.start(kFuseTime);
  startRoutine(releaseGas());
}

// Counted from `activate`, the gas starts at 3 s and the can is inert at 12 s.
Routine Grenade::releaseGas() {
  co_await seconds(kFuseTime);
  Util::playOneOf(sound("gas_hiss"), position(), 0.5f, 0.5f);
  gasReleasedFlag_ = true;
  gas_->play();
  sleepColliderAnimator_->play("GrenadeStart");
  co_await seconds(kGasTime);
  makeInert();
}

void Grenade::makeInert() {
  // `sleepArea` is reached through the animator on the object destroyed here, so neither it nor
  // this method may be called again afterwards.
  destroy(sleepArea());
  destroy(gas_->object());
  destroy(this);
}

void Grenade::fixedUpdate() {
  RigidBody* body = object().find<RigidBody>();
  if (!body) return;
  // The can tumbles, so the gas is turned upright again at each step.
  gas_->object().setRotation(lookRotation(kUp));
  // Below 5 m/s the 6 N speed up its 0.3 kg by 20 m/s each second; a can thrown faster flies
  // freely until it has slowed down.
  if (steering_.isOver() || !target_ || length(body->velocity()) >= kCreepSpeed) return;
  body->addForce(normalized(target_->position() - position()) * kCreepForce);
}

}  // namespace tussle
