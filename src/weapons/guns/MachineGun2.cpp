/*
 * The rate of fire of this turret comes from an animation, not from a timer. Firing fades in a
 * looping clip that turns the barrels and switches the Shot object off and on, and each switching
 * on makes GunShotOnEnable fire one bullet. A second animator raises and lowers the post, so the
 * gun can move on its mast whatever the barrels are doing.
 */
#include "weapons/guns/MachineGun2.h"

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
// One loop of the firing clip is one bullet, about 16.7 a second, or 1000 a minute.
constexpr float kShotPeriod = 0.06f;
constexpr float kShotDeviation = 0.2f;
/// On the barrels.
constexpr Vec3 kMuzzle{0, 0, 0.85f};
/// Metres by which the gun rises on its mast for battle, to see over its host.
constexpr float kRise = 1.3f;
/// Of its model, so that it can be seen on a dinosaur.
constexpr float kScale = 1.4f;

constexpr Turret::Kind kKind{.turning = Turret::Turning::Handles,
                             .turnSpeed = 150,
                             .restSpeed = 60,
                             .mostPitch = 90,
                             .openFireAngle = 15,
                             .ceaseFireAngle = 20,
                             .fire = Turret::Fire::Stream};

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
  // Shot is off for the first 0.03 s of each loop and on for the rest. The off half is needed,
  // since only a change from off to on loads the next bullet.
  static const Clips clips = makeClips({
      Clip("NozzlesIdle", 0.2f).active("Shot", {{0, false}}),
      Clip("NozzlesShoot", kShotPeriod)
          .loop()
          .rotation("nozzles", {{0, turn(0)}, {kShotPeriod, turn(120), Ease::Linear}})
          .active("Shot", {{0, false}, {kShotPeriod / 2, true}}),
  });
  return clips;
}

}  // namespace

MachineGun2::MachineGun2() : Turret(kKind) {}

void MachineGun2::build(Object& root) {
  addJointedModel(root, "weapons/machineGun");
  auto& gun = root.add<MachineGun2>();
  // The barrels are the yaw handle's z.
  gun.pitchHandle = root.findDescendant("handle2");
  gun.yawHandle = gun.muzzle = root.findDescendant("handle3");
  gun.gunAnimator_ = root.add<Animator>(gunClips(), AnimatorClock::PhysicsStep);
  // Run on physics steps, like the firing in GunShotOnEnable::fixedUpdate. At 30 frames a second,
  // a frame clock could step right over the 0.03 s in which Shot is off and lose bullets.
  gun.noozlesAnimator_ = gun.yawHandle->add<Animator>(nozzleClips(), AnimatorClock::PhysicsStep);
  gun.addSearcher(*gun.pitchHandle);
  gun.addOutline(root, {0.3f, 0.3f, 0.3f}, {0, 0.15f, 0});
  gun.addOutline(*gun.yawHandle, {0.5f, 0.26f, 1.25f}, {0, 0, 0.22f});

  Object& muzzle = gun.addLivePart(*gun.yawHandle, "Muzzle", {kMuzzle});
  // The nozzle clips find this child by its name, so the two must match. It starts off, so that
  // nothing is fired before the firing clip runs.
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
  // Changes this gun's own shot, not kShot: 70 at a multiplier of 1.5 becomes 105. A further call
  // would multiply that result again.
  gunShotOnEnable_->shot.hitDamage *= damageMultiplier;
  gunShotOnEnable_->shooter = *animalScript;
}

void MachineGun2::deactivateExtra() {
  gunAnimator_->crossFade("Idle", 1);
  // The gun may be shut down in the middle of a burst, and the looping clip would go on firing if
  // it were not replaced.
  noozlesAnimator_->crossFade("NozzlesIdle", 1);
}

void MachineGun2::wake() {
  gunAnimator_->crossFade("Active", 1);
}

// Lowers the post only; the barrels are stopped by ceaseFire.
void MachineGun2::sleep() {
  gunAnimator_->crossFade("Idle", 1);
}

void MachineGun2::fire() {
  noozlesAnimator_->crossFade("NozzlesShoot", 0.5f, Util::rand(0.f, 0.5f));
}

void MachineGun2::ceaseFire() {
  noozlesAnimator_->crossFade("NozzlesIdle", 0.5f);
}

}  // namespace tussle
