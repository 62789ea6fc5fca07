#pragma once

#include <string_view>

#include "units/framework/behaviour/Motion.h"

// The forces of flight. Like those of Motion.h, each acts on one body for one physics step.
namespace tussle {

class Object;

/// Something that falls off as the target comes nearer. Metres.
struct Ramp {
  float far = 0;
  float near = 0;

  /// 1 from `far` on, also where both ends are equal, 0 within `near`, and even between.
  constexpr float at(float distance) const {
    return distance >= far ? 1 : distance <= near ? 0 : (distance - near) / (far - near);
  }
};

struct Lift {
  /// Metres, up to which the height error counts.
  float heightDiffClamp = 0;
  /// The m/s of climb wanted for each of those metres, and the newtons for each m/s that is missing.
  float speed = 0;
  float force = 0;
};

struct Cruise {
  /// Newtons for each m/s that is missing.
  float driveForce = 0;
  /// Of fixed size, against drift.
  float sidewaysForce = 0;
  /// m/s
  float maxSpeed = 0;
  Ramp braking;
};

/// One way of flying at a target. Heights count from the target or the ground, whichever is higher.
struct Flight {
  Steering steer;
  /// Radians. `AerialUnit2` takes a smaller turn as briskly as one of this size.
  float minTurn = 0;
  /// Where it sinks from its cruising height to `minAltitude`.
  Ramp descent;
  /// Of the unit's own cruising height.
  float altitudeShare = 1;
  float minAltitude = 0;
  Lift lift;
  Cruise cruise;
};

/// Carries `minLiftForBalance` newtons and steers towards the world height `altitude`. Answers the climb that it wants.
float applyLiftForce(RigidBody& body, float altitude, float minLiftForBalance, const Lift& lift);
/// Drives or brakes along the body's heading. Answers the speed that is missing, as a share of the top speed.
float applyCruisingForce(RigidBody& body, const Cruise& cruise, float distance2D);

/// Sounds one wing beat each time that a clip switches `marker` on.
void addWingFlapAudio(Object& marker, std::string_view wingFlap);

}  // namespace tussle
