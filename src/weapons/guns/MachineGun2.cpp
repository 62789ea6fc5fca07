#include "weapons/guns/MachineGun2.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/sounds/SoundOnEnable.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/guns/Bullet.h"

namespace tussle {
namespace {

constexpr Shot kShot{.hitDamage = 70, .knockBack = {.maxForce = 260, .maxForceToMassRatio = 9}};
constexpr float kShotPeriod = 0.06f;
constexpr float kShotDeviation = 0.2f;
/// On the barrels.
constexpr Vec3 kMuzzle{0, 0, 0.85f};
/// Metres by which the gun rises on its mast for battle, to see over its host.
constexpr float kRise = 1.3f;
/// Of its model, so that it can be seen on a dinosaur.
constexpr float kScale = 1.4f;

// Degrees, and degrees a second.
constexpr float kAimSpeed = 150;
constexpr float kRestSpeed = 60;
constexpr float kMostPitch = 90;
constexpr float kOpenFireAngle = 15;
constexpr float kCeaseFireAngle = 20;

const Clips& gunClips() {
  static const Clips clips = makeClips({
      Clip("Idle", 0.4f).position("post", {{0, Vec3(0)}}),
      Clip("Active", 0.8f).position("post", {{0, kUp * kRise}}),
  });
  return clips;
}

const Clips& nozzleClips() {
  // A third of a turn brings six barrels back to the same picture.
  const auto turn = [](float degrees) { return angleAxis(degrees, kForward); };
  static const Clips clips = makeClips({
      Clip("NozzlesIdle", 0.2f).active("Shot", {{0, false}}),
      Clip("NozzlesShoot", kShotPeriod)
          .loop()
          .rotation("nozzles", {{0, turn(0)}, {kShotPeriod, turn(120), Ease::Linear}})
          .active("Shot", {{0, false}, {kShotPeriod / 2, true}}),
  });
  return clips;
}

/// The turn of one step towards a point that lies `aside` of the way the barrels point and `ahead` along it.
float turnTowards(float aside, float ahead) {
  const float step = kAimSpeed * deltaTime();
  return std::clamp(std::atan2(aside, ahead) * kRadiansToDegrees, -step, step);
}

}  // namespace

void MachineGun2::build(Object& root) {
  addJointedModel(root, "weapons/machineGun");
  auto& gun = root.add<MachineGun2>();
  gun.handle2_ = root.findDescendant("handle2");
  gun.handle3_ = root.findDescendant("handle3");
  gun.gunAnimator_ = root.add<Animator>(gunClips(), AnimatorClock::PhysicsStep);
  gun.noozlesAnimator_ = gun.handle3_->add<Animator>(nozzleClips(), AnimatorClock::PhysicsStep);
  gun.addSearcher(*gun.handle2_);
  gun.addOutline(root, {0.3f, 0.3f, 0.3f}, {0, 0.15f, 0});
  gun.addOutline(*gun.handle3_, {0.5f, 0.26f, 1.25f}, {0, 0, 0.22f});

  Object& muzzle = gun.addLivePart(*gun.handle3_, "Muzzle", {kMuzzle});
  Object& shot = muzzle.addChild("Shot");
  shot.setActive(false);
  shot.add<SoundOnEnableControlled>(sound("machine_gun"), 0.45f).soundType =
      SoundOnEnableControlled::ControlledSoundType::MachineGun;
  gun.gunShotOnEnable_ = shot.add<GunShotOnEnable>();
  gun.gunShotOnEnable_->shot = kShot;
  gun.gunShotOnEnable_->shotDeviation = kShotDeviation;
  gun.gunShotOnEnable_->gunFlash = muzzle.add<GunFlash>();
  root.setLocalScale(kScale);
}

void MachineGun2::activateExtra() {
  gunShotOnEnable_->shot.hitDamage *= damageMultiplier;
  gunShotOnEnable_->shooter = *animalScript;
}

void MachineGun2::deactivateExtra() {
  gunAnimator_->crossFade("Idle", 1);
  noozlesAnimator_->crossFade("NozzlesIdle", 1);
}

void MachineGun2::process() {
  const bool hasEnemy = static_cast<bool>(enemySearcherScript->closestEnemy);
  if (state_ == State::Idle) {
    moveHandlesToInitPosition();
    if (!hasEnemy) return;
    gunAnimator_->crossFade("Active", 1);
    state_ = State::Aiming;
  } else if (hasEnemy) {
    aimAt(enemySearcherScript->getClosestDamagePointPosition());
  } else {
    gunAnimator_->crossFade("Idle", 1);
    noozlesAnimator_->crossFade("NozzlesIdle", 0.5f);
    state_ = State::Idle;
  }
}

void MachineGun2::aimAt(const Vec3& target) {
  const Vec3 fromPitch = handle2_->toLocalPoint(target);
  turnHandles(pitch_ + turnTowards(-fromPitch.y, fromPitch.z), yaw_);
  const Vec3 fromYaw = handle3_->toLocalPoint(target);
  turnHandles(pitch_, yaw_ + turnTowards(fromYaw.x, fromYaw.z));

  const float error = angleBetween(handle3_->forward(), target - handle3_->position());
  if (state_ == State::Aiming && error < kOpenFireAngle) {
    noozlesAnimator_->crossFade("NozzlesShoot", 0.5f, Util::rand(0.f, 0.5f));
    state_ = State::Shooting;
  } else if (state_ == State::Shooting && error > kCeaseFireAngle) {
    noozlesAnimator_->crossFade("NozzlesIdle", 0.5f);
    state_ = State::Aiming;
  }
}

void MachineGun2::moveHandlesToInitPosition() {
  const float step = kRestSpeed * deltaTime();
  if (pitch_ != 0 || yaw_ != 0) turnHandles(moveTowards(pitch_, 0, step), moveTowards(yaw_, 0, step));
}

void MachineGun2::turnHandles(float pitch, float yaw) {
  pitch_ = std::clamp(pitch, -kMostPitch, kMostPitch);
  yaw_ = angleDifference(0, yaw);
  handle2_->setLocalRotation(angleAxis(pitch_, kRight));
  handle3_->setLocalRotation(fromYaw(yaw_));
}

}  // namespace tussle
