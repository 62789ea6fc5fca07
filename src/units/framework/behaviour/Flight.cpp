/*
 * Flight forces that steer a body by its speed error, for height and for forward travel, to be
 * applied anew in each physics step.
 */
#include "units/framework/behaviour/Flight.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "units/framework/sounds/SoundOnEnable.h"

namespace tussle {

float applyLiftForce(RigidBody& body, float altitude, float minLiftForBalance, const Lift& lift) {
  // With a clamp of 3 and a speed of 2, a body 10 too low aims to climb at 6.
  const float climb =
      std::clamp(altitude - body.position().y, -lift.heightDiffClamp, lift.heightDiffClamp) * lift.speed;
  body.addForce(kUp * ((climb - body.velocity().y) * lift.force + minLiftForBalance));
  return climb;
}

float applyCruisingForce(RigidBody& body, const Cruise& cruise, float distance2D) {
  constexpr float kLargestSpeedError = 10;
  const Vec3 heading = horizontal(body.object().forward());
  const float missing = cruise.maxSpeed * cruise.braking.at(distance2D) - dot(body.velocity(), heading);
  body.addForce(heading * std::clamp(missing, -kLargestSpeedError, kLargestSpeedError) * cruise.driveForce);
  resistSliding(body, body.object().right(), cruise.sidewaysForce);
  // The share of full speed still missing, without the clamp; maxSpeed must not be zero.
  return missing / cruise.maxSpeed;
}

void addWingFlapAudio(Object& marker, std::string_view wingFlap) {
  constexpr float kVolume = 0.15f;
  marker.add<SoundOnEnable>(sound(wingFlap), kVolume);
}

}  // namespace tussle
