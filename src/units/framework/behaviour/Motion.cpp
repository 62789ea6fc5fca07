/*
 * Turns the state of a rigid body into torques and pushes for one physics step, and keeps nothing
 * between calls. Balancing and steering derive a wanted turning rate from a tilt or an angle, then
 * scale the capped error through `rateCorrection`. Righting and the resistance to sliding act with
 * a fixed size and choose only the sign.
 */
#include "units/framework/behaviour/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {

float differenceClamp(float num1, float num2, float clamp) {
  return std::min(std::abs(num1 - num2), clamp);
}

// A body that turns at 1 and should turn at 4 gets 3 times `force`; one that turns at 9 and should
// turn at 1 gets 5 times `-force` under the default cap.
float rateCorrection(float rate, float wanted, float force, float largestError) {
  return differenceClamp(rate, wanted, largestError) * (rate > wanted ? -force : force);
}

float bearing(float x, float y) {
  return x > 0 ? IAnimal::getAngle(x, y) : -IAnimal::getAngle(x, y);
}

bool isStable(const RigidBody& body, const Tilt& tilt) {
  const Object& object = body.object();
  // Both axes are level on a body flat on its back as well, so the up axis has to be asked too.
  return object.up().y > 0 && std::abs(object.right().y) < tilt.sideways && std::abs(object.forward().y) < tilt.forward;
}

void keepLevel(RigidBody& body, const Balancing& balancing) {
  const Object& object = body.object();
  // The torque is added in the body's own axes, so the world's angular velocity is brought into
  // them first.
  const Vec3 rate = object.toLocalDirection(body.angularVelocity());
  const float pitch = rateCorrection(rate.x, object.forward().y * balancing.forwardSpeed, balancing.forwardForce);
  const float roll = rateCorrection(rate.z, -object.right().y * balancing.sidewaysSpeed, balancing.sidewaysForce);
  body.addRelativeTorque({pitch, 0, roll});
}

bool rollUpright(RigidBody& body, const RigidBody& upright, float torque) {
  constexpr float kOnItsSide = 0.8f;
  const float roll = body.object().right().y;
  if (upright.object().up().y >= 0 && std::abs(roll) <= kOnItsSide) return false;
  // Flat on its back its right axis may be level; the sign then falls to `torque`, so that it is
  // still rolled over.
  body.addRelativeTorque(kForward * (roll > 0 ? -torque : torque));
  return true;
}

float bearingOf(const RigidBody& body, const Vec3& target) {
  const Vec3 local = body.object().toLocalPoint(target);
  return bearing(local.x, local.z);
}

void steerThrough(RigidBody& body, float angle, const Steering& steering) {
  const float rate = body.angularVelocity().y;
  body.addRelativeTorque(kUp * rateCorrection(rate, angle * steering.speed, steering.force, steering.largestError));
}

void steerTowards(RigidBody& body, const Vec3& target, const Steering& steering) {
  steerThrough(body, bearingOf(body, target), steering);
}

void driveAlong(RigidBody& body, const Vec3& forward, const RunDrive& drive) {
  // The whole speed counts against the limit, falling and sliding included. The resistance to
  // sliding acts at any speed.
  if (length(body.velocity()) < drive.maxSpeed) body.addForce(forward * drive.force);
  resistSliding(body, body.object().right(), drive.sidewaysForce);
}

void resistSliding(RigidBody& body, const Vec3& axis, float force) {
  body.addForce(axis * (dot(body.velocity(), axis) > 0 ? -force : force));
}

}  // namespace tussle
