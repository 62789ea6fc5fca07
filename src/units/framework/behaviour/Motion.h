#pragma once

#include "engine/core/Math.h"

// The forces by which a unit moves. Each acts on one body (x right, y up, z forward) for one physics step.
// A "force" that turns is a torque per rad/s of error; a "speed" is the rate wanted per unit of tilt or per radian.
namespace tussle {

class RigidBody;

/// A rate error counts up to this many rad/s.
inline constexpr float kLargestRateError = 5;

/// How far a body may lean, as the height of its right and of its forward axis.
struct Tilt {
  float sideways = 0;
  float forward = 0;
};

struct Balancing {
  float forwardForce = 0;
  float sidewaysForce = 0;
  float forwardSpeed = 0;
  float sidewaysSpeed = 0;

  /// The same in pitch and in roll.
  static constexpr Balancing even(float force, float speed) { return {force, force, speed, speed}; }
};

struct Steering {
  float force = 0;
  float speed = 0;
  float largestError = kLargestRateError;
};

struct RunDrive {
  float force = 0;
  /// Of fixed size, against sliding.
  float sidewaysForce = 0;
  /// m/s
  float maxSpeed = 0;
};

float differenceClamp(float num1, float num2, float clamp);
/// The torque that brings `rate` towards `wanted`.
float rateCorrection(float rate, float wanted, float force, float largestError = kLargestRateError);

/// A body that is upside down is never stable.
bool isStable(const RigidBody& body, const Tilt& tilt);
/// Pitch and roll torques towards level.
void keepLevel(RigidBody& body, const Balancing& balancing);
/// A roll torque about `body`'s own forward axis, towards the side that is up, while it lies on that side (its right
/// axis steeper than 0.8) or `upright` lies on its back. False when it lies well enough.
bool rollUpright(RigidBody& body, const RigidBody& upright, float torque);
/// A yaw torque towards a point in the world.
void steerTowards(RigidBody& body, const Vec3& target, const Steering& steering);
/// The same, to turn through `angle` radians to the right.
void steerThrough(RigidBody& body, float angle, const Steering& steering);
/// Radians from the body's forward axis to a point in the world, positive to its right.
float bearingOf(const RigidBody& body, const Vec3& target);
/// A push along `forward` while the body is below the speed limit, and one against sliding.
void driveAlong(RigidBody& body, const Vec3& forward, const RunDrive& drive);
/// A push of fixed size against the body's motion along `axis`, a unit vector in the world.
void resistSliding(RigidBody& body, const Vec3& axis, float force);
/// The signed angle in radians from the y axis to (x, y): positive when x is.
float bearing(float x, float y);

}  // namespace tussle
