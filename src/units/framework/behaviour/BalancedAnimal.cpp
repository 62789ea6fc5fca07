#include "units/framework/behaviour/BalancedAnimal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "units/framework/core/Ground.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

/// Seconds that limp joints spend at their partial strength, however soon the body is level.
constexpr float kShortestGetUp = 0.5f;
/// Of the rate at which a body as tall would topple by itself: pitching and rolling slower than this, a body that has
/// come level stays so. A heavy body that swings up fast would else be let go as it passes level, and tip over again
/// on the other side.
constexpr float kSettledShare = 0.05f;
/// Of its standing height, to which a limp body must have risen on its partial strength, and where it must have come
/// to rest, before its legs get their full strength back. Legs folded under a body that lies level on its belly, or
/// that is still rising, straighten at once and throw it into the air.
constexpr float kRisenShare = 0.6f;
/// Metres, below which a body is taken to stand this high, for its rate of toppling.
constexpr float kLeastHeight = 0.1f;
/// A unit that leads with its head does so fully from half its size down.
constexpr float kHeadLeadPerSizeLost = 2;
/// Radians either side of its nose within which such a unit drives towards where it steers.
constexpr float kHeadLeadDrivesWithin = 1;

float topplingRate(float height) {
  return std::sqrt(kGravity / std::max(height, kLeastHeight));
}

/// Metres a second, below which a body as tall rises or sinks slowly enough to count as at rest.
float settledSpeed(float height) {
  return kSettledShare * topplingRate(height) * std::max(height, kLeastHeight);
}

bool isSettled(const RigidBody& body, float height) {
  const Vec3 rate = body.object().toLocalDirection(body.angularVelocity());
  const float settled = kSettledShare * topplingRate(height);
  return std::abs(rate.x) < settled && std::abs(rate.z) < settled;
}

}  // namespace

void BalancedAnimal::start() {
  RagdollAnimal::start();
  if (family().torquesGrowWithSize) torqueScale_ = propsOverrideScript->getScale();
  // Balancing torques act for a whole step; with less inertia than this they overshoot.
  const float least = Clock::kDefaultFixedStep * largestTorque() * forceScale * torqueScale_;
  if (mainRigidBody->inertia() < least) mainRigidBody->setInertiaFloor(least);
  standingHeight_ = mainRigidBody->position().y - object().position().y;
}

void BalancedAnimal::balancing(Balancing values) {
  values.forwardForce *= forceScale * torqueScale_;
  values.sidewaysForce *= forceScale * torqueScale_;
  keepLevel(*mainRigidBody, values);
}

void BalancedAnimal::direction(Steering values) {
  values.force *= forceScale * torqueScale_;
  steerTowards(*mainRigidBody, steeringPoint(), values);
}

/// The point that would bring the head onto the target, as far as the unit leads with its head.
Vec3 BalancedAnimal::steeringPoint() const {
  const Vec3 target = motionTargetEffective->position();
  const float lead = headLead();
  return lead > 0 ? target - (headRigidBody->position() - mainRigidBody->position()) * lead : target;
}

float BalancedAnimal::headLead() const {
  if (!traits().locomotion.leadsWithHead || mode != AIMode::FIGHT || !headRigidBody) return 0;
  return std::clamp(kHeadLeadPerSizeLost * (1 - propsOverrideScript->getScale()), 0.f, 1.f);
}

void BalancedAnimal::applyRunForces(const RunDrive& values) {
  driveAlong(*mainRigidBody, forwardDirection(),
             {values.force * forceScale, values.sidewaysForce * forceScale, values.maxSpeed * speedScale});
}

void BalancedAnimal::processAttacking() {
  if (const auto& attack = traits().locomotion.attack) applyGait(*attack);
}

void BalancedAnimal::applyGait(const Gait& gait) {
  const Locomotion& locomotion = traits().locomotion;
  const Tilt tilt = gait.tilt.value_or(locomotion.tilt);
  if (isUprightWithin(tilt)) {
    balancing(gait.balance);
    if (gait.steer.force > 0) direction(gait.steer);
    const bool facesItsWay =
        headLead() <= 0 || std::abs(bearingOf(*mainRigidBody, steeringPoint())) < kHeadLeadDrivesWithin;
    const bool mayDrive = (!gait.drivenWithin || isUprightWithin(*gait.drivenWithin)) && facesItsWay;
    if (gait.drive.maxSpeed > 0 && mayDrive) applyRunForces(gait.drive);
  }
  if (locomotion.tipsOver) checkBalance(gait.fallsAt.value_or(tilt), locomotion.recovery);
  if (locomotion.rightingTorque > 0) rollUpright(*chestRigidBody, *mainRigidBody, locomotion.rightingTorque);
}

void BalancedAnimal::checkBalance(const Tilt& limit, const Recovery& recovery) {
  if (isOffBalance_) {
    if (now() > timeToStartGettingUp_) getUp(recovery);
  } else if (!isUprightWithin(limit)) {
    tipOver(recovery.delay.value_or(family().getUp));
  }
}

void BalancedAnimal::tipOver(const GetUpDelay& delay) {
  isOffBalance_ = true;
  timeToStartGettingUp_ = now() + delay.wait.draw() - delay.healthBonus * getMainHealthRatio();
  if (!goesLimp()) return;
  getJointStrengthControl().breakLimbsTemporarily();
  jointsRestored_ = false;
}

void BalancedAnimal::getUp(const Recovery& recovery) {
  const bool isTooSoon = family().goesLimp && now() <= timeToStartGettingUp_ + kShortestGetUp;
  const bool isUp = isUprightWithin(recovery.stable) && isSettled(*mainRigidBody, standingHeight_) && hasRisen();
  if (isUp && !isTooSoon) {
    isOffBalance_ = false;
    if (goesLimp()) getJointStrengthControl().restoreLimbsStrength();
  }
  // Also after that: a unit that was thrown as it lay, and lands on its feet, stays weak until it next tips over.
  if (!std::exchange(jointsRestored_, true)) getJointStrengthControl().restoreLimbsStrengthPartial();
  balancing(Balancing::even(recovery.force, recovery.speed));
  if (recovery.pullUp > 0) headRigidBody->addForce(kUp * recovery.pullUp);
}

bool BalancedAnimal::hasRisen() const {
  if (!goesLimp()) return true;
  if (std::abs(mainRigidBody->velocity().y) >= settledSpeed(standingHeight_)) return false;
  const float least = kRisenShare * standingHeight_;
  return dropToGround(mainRigidBody->position(), least).value_or(least) >= least;
}

}  // namespace tussle
