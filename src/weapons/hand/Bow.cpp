/*
 * Runs a shot from draw to release. Drawing stores the target and starts a timer for the wind-up;
 * until it runs out, each physics step records where the target stands, so that the release still
 * has a point to aim at if the target goes. The release solves the launch and hands it to the
 * kind's function, which is where bow and crossbow differ.
 */
#include "weapons/hand/Bow.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/projectiles/Arrow.h"
#include "weapons/projectiles/CrossbowBolt.h"

namespace tussle {
namespace {

constexpr float kArrowDamage = 80;
constexpr float kReleaseVolume = 1;
constexpr float kReleaseBlend = 0.5f;

// An arrow takes its finished damage: 80 at a multiplier of 1.5 is 120. A bolt is given the bare
// multiplier instead, and its flight time.
void fireArrow(const Shooter& shooter, const Pose& pose, const Launch& launch, float damageMultiplier) {
  Arrow::fire(shooter, pose, launch.velocity, kArrowDamage * damageMultiplier);
}

void fireBolt(const Shooter& shooter, const Pose& pose, const Launch& launch, float damageMultiplier) {
  CrossbowBolt::fire(shooter, pose, launch.velocity, launch.flightTime, damageMultiplier);
}

}  // namespace

const Bow::Kind kCrossbow{.shot = kCrossbowShot, .releaseSound = "crossbow_release", .fire = fireBolt};
const Bow::Kind kLongbow{.shot = kBowShot, .armsState = "ArmsShoot", .releaseSound = "bow_release", .fire = fireArrow};

void Bow::shoot(Object& target) {
  if (!kind_.armsState.empty() && archer_.armsAnimator) archer_.armsAnimator->play(kind_.armsState);
  target_ = target;
  lastSeen_ = target.position();
  drawn_ = true;
  // An earlier draw's release is dropped first, so drawing again restarts the wind-up instead of
  // loosing twice. The new timer must come after this, or it would be dropped too.
  stopRoutines();
  after(seconds(kind_.shot.windUp), [this] { release(); });
}

void Bow::cancelShot() {
  stopRoutines();
  drawn_ = false;
}

void Bow::fixedUpdate() {
  if (drawn_ && target_) lastSeen_ = target_->position();
  recoil_.apply();
}

void Bow::release() {
  drawn_ = false;
  // The draw has already ended above, so a dead archer does not stay drawn.
  if (!archer_.animal || !archer_.animal->isAlive()) return;
  const Object& hand = *archer_.palmRAngleTarget;
  Util::playOneOf(sound(kind_.releaseSound), hand.position(), kReleaseVolume, kReleaseBlend);
  recoil_.start(archer_.upperBody.get(), -hand.forward() * kind_.recoil, kRecoilTime);
  const Vec3 from = archer_.arrowPositionRef->position();
  const Launch launch = aimThrow(kind_.shot, from, target_ ? target_->position() : lastSeen_);
  kind_.fire(Shooter(*archer_.animal), {from, lookRotation(launch.direction)}, launch, damageMultiplier);
}

}  // namespace tussle
