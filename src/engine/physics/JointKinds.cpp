/*
 * Translates the settings of each kind of joint into the link that Joint owns: which movements and
 * turns are locked, limited or free, and the ranges, springs, drive and motor that act on them.
 * Setters that take numbers check them first, and a refused value leaves the link as it was.
 * Accepted values are written through change(), which also rouses the bodies of a connected joint.
 * Limits and motor speeds come in degrees and are stored in radians.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/dynamics/Link.h"

namespace tussle {
namespace {

// NaN fails too, as comparisons with it are false.
bool isAngleRange(const JointRange& range) {
  return range.low >= -180 && range.low <= range.high && range.high <= 180;
}

void limitTurn(physics::Link& link, int axis, const JointRange& degrees) {
  // A range of 0 to 0 becomes Locked, while -45 to 45 is Limited, to about -0.785 to 0.785
  // radians.
  link.angular.motion[axis] = degrees.low == 0 && degrees.high == 0 ? JointMotion::Locked : JointMotion::Limited;
  link.angular.range[axis] = {degrees.low * kDegreesToRadians, degrees.high * kDegreesToRadians};
}

}  // namespace

ConfigurableJoint::ConfigurableJoint(RigidBody* connected) : Joint(connected) {
  change().angular.motion.fill(JointMotion::Free);
}

const JointDrive& ConfigurableJoint::drive() const {
  return link().drive;
}

void ConfigurableJoint::setDrive(const JointDrive& drive) {
  // Returning before change() lets a caller set the same drive every step without keeping the
  // bodies awake.
  if (drive == link().drive) return;
  // The maximum force is only compared with zero, so it may be infinite.
  if (!accept(isAmount(drive.spring) && isAmount(drive.damper) && drive.maximumForce >= 0, "drive")) return;
  change().drive = drive;
}

void ConfigurableJoint::setTargetRotation(const Quat& rotation) {
  if (rotation == targetRotation_ || !accept(isFinite(rotation), "target rotation")) return;
  // Kept as given, so that the comparison above recognizes the same value next time; only the link
  // gets the normalized inverse. A target of 30 degrees about x thus drives the body to -30.
  targetRotation_ = rotation;
  change().target = glm::conjugate(normalized(rotation));
}

Quat ConfigurableJoint::turn() const {
  if (!isHolding()) return {};
  const auto inWorld = [](const physics::Link::End& end) { return end.body->rotation * end.frame; };
  // At rest the two frames coincide, because placeEnds derives the parent's frame from the rest
  // rotation, and the result is no turn.
  return glm::conjugate(inWorld(link().parent)) * inWorld(link().child);
}

void ConfigurableJoint::setMotion(JointMotion all) {
  setLinearMotion(all, all, all);
  setAngularMotion(all, all, all);
}

void ConfigurableJoint::setLinearMotion(JointMotion x, JointMotion y, JointMotion z) {
  change().linear.motion = {x, y, z};
}

void ConfigurableJoint::setAngularMotion(JointMotion x, JointMotion y, JointMotion z) {
  change().angular.motion = {x, y, z};
  // The impulse was gathered under the old motions and mustn't carry over to an axis that is now
  // free.
  change().angularImpulse = Vec3(0);
}

void ConfigurableJoint::setLinearLimit(float distance) {
  // 0.1 allows -0.1 to 0.1 on each axis. The motions stay as they are.
  if (accept(isAmount(distance), "linear limit")) change().linear.range.fill({-distance, distance});
}

void ConfigurableJoint::setLinearLimitSpring(const JointSpring& spring) {
  if (accept(isAmount(spring.spring) && isAmount(spring.damper), "limit spring")) change().linear.limitSpring = spring;
}

void ConfigurableJoint::setAngularLimits(const JointRange& x, const JointRange& y, const JointRange& z) {
  // All three are checked before the first is written, so one bad range changes nothing.
  if (!accept(isAngleRange(x) && isAngleRange(y) && isAngleRange(z), "angular limit")) return;
  limitTurn(change(), 0, x);
  limitTurn(change(), 1, y);
  limitTurn(change(), 2, z);
}

void ConfigurableJoint::setAngularLimitSpring(const JointSpring& spring) {
  if (accept(isAmount(spring.spring) && isAmount(spring.damper), "limit spring")) change().angular.limitSpring = spring;
}

HingeJoint::HingeJoint(RigidBody* connected, const Vec3& axis) : Joint(connected) {
  setAxis(axis);
  // Frees the turn about the x axis, which setAxis has just laid along the given axis.
  setLimits({});
}

void HingeJoint::setLimits(const std::optional<JointRange>& degrees) {
  if (!degrees) {
    change().angular.motion[0] = JointMotion::Free;
  } else if (accept(isAngleRange(*degrees), "angular limit")) {
    limitTurn(change(), 0, *degrees);
  }
}

void HingeJoint::setMotor(const std::optional<JointMotor>& motor) {
  // No motor becomes a default JointMotor, which overwrites the settings of an earlier one.
  const JointMotor wanted = motor.value_or(JointMotor{});
  // The sign of the speed gives the direction of the turn, so only its size is checked.
  if (!accept(isAmount(std::abs(wanted.targetVelocity)) && wanted.force >= 0, "motor")) return;
  change().motorSpeed = wanted.targetVelocity * kDegreesToRadians;
  change().motorTorque = wanted.force;
}

SpringJoint::SpringJoint(RigidBody* connected) : Joint(connected) {
  // With all six freedoms free, only the tether set below acts on the bodies.
  change().linear.motion.fill(JointMotion::Free);
  change().angular.motion.fill(JointMotion::Free);
}

void SpringJoint::setSpring(const JointSpring& spring) {
  if (accept(isAmount(spring.spring) && isAmount(spring.damper), "spring")) change().tether = spring;
}

void SpringJoint::setDistances(const JointRange& range) {
  // Only the lower end must be an amount; the upper one may be infinite.
  if (accept(isAmount(range.low) && range.low <= range.high, "range of distances")) change().tetherLength = range;
}

}  // namespace tussle
