/*
 * Reckons the heights, forces and state changes of a flight, while the caller applies the lift and
 * steer pushes the body itself. start draws the flight's own heights and speed, and settle records
 * the resting height that changeState compares with. In each physics step measure must come before
 * changeState, because it refreshes the distance to the ground and the ground point that the
 * cruising height is built on.
 */
#include "weapons/common/CarriedFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/behaviour/Flight.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {
namespace {

// Metres, at scale 1; heights and distances grow with the root of the scale.
constexpr RandomRange kCruisingAltitude{8, 11};
constexpr RandomRange kDescentDistance{16, 18};
/// Within this of its target it cruises at the target's height.
constexpr float kLandingDistance = 4;
// Both the length of the probe and the answer when it finds nothing.
constexpr float kNoGround = 1000;
constexpr float kProbeStart = 0.1f;
/// Its cruise must rise this far above it to take off.
constexpr float kTakeOffClimb = 0.2f;
/// m/s; the flight speed is not scaled.
constexpr RandomRange kFlightSpeed{7, 8};
/// Metres of height error that count.
constexpr float kHeightErrorClamp = 3;

}  // namespace

void CarriedFlight::start(const Values& values, float scale) {
  values_ = values;
  scale_ = scale;
  const float root = std::sqrt(scale);
  // At scale 4 the root is 2, so a drawn 10 m becomes 20 m; the lift below grows by 16.
  maxCruisingAltitude_ = kCruisingAltitude.draw() * root;
  descentDistance_ = kDescentDistance.draw() * root;
  maximumLift_ = values.maximumLift * scale * scale;
  flightSpeed_ = kFlightSpeed.draw();
}

void CarriedFlight::settle(const IAnimal& host, float carriedWeight) {
  minLiftForBalance_ = carriedWeight;
  restingHeight_ = distanceToGround(host);
}

float CarriedFlight::measure(const IAnimal& host) {
  distanceToGround_ = distanceToGround(host);
  return cruisingAltitude(host);
}

void CarriedFlight::changeState(const IAnimal& host, float cruise) {
  const float reference = host.getHeightReferencePos().y;
  if (state_ == State::Resting) {
    // Either sign is enough to take off, but landing needs both nearness to the ground and a
    // cruise below the host, so the state does not flicker between the two.
    if (distanceToGround_ > restingHeight_ + values_.takeOffLift || cruise > reference + kTakeOffClimb) {
      state_ = State::Flying;
    }
  } else if (distanceToGround_ < restingHeight_ + values_.landedWithin && cruise < reference) {
    state_ = State::Resting;
  }
}

float CarriedFlight::distanceToGround(const IAnimal& host) {
  const Vec3 from = host.getHeightReferencePos() + kDown * kProbeStart;
  // Stands if the ray misses: a point so far down that the target's height normally decides the
  // cruise.
  groundPos_ = from + kDown * kNoGround;
  const auto hit = raycast({from, kDown}, kNoGround, kGroundLayers);
  if (!hit) return kNoGround;
  groundPos_ = hit->point;
  return hit->distance;
}

float CarriedFlight::cruisingAltitude(const IAnimal& host) const {
  const Vec3 target = host.motionTarget->position();
  const float distanceToTarget2D = distance(horizontal(host.getHeightReferencePos()), horizontal(target));
  const float above =
      maxCruisingAltitude_ * Ramp{.far = descentDistance_, .near = kLandingDistance}.at(distanceToTarget2D);
  return above + std::max(groundPos_.y, target.y);
}

float CarriedFlight::liftForce(const IAnimal& host, const RigidBody& body, float cruise) const {
  const float wanted =
      std::clamp(cruise - host.getHeightReferencePos().y, -kHeightErrorClamp, kHeightErrorClamp) * std::sqrt(scale_);
  // The clamped height error serves as the climbing speed to aim for. At scale 1, a host at rest 1
  // m too low gets twice the weight, and exactly the weight once it rises at 1 m/s. Far above its
  // cruise the result turns negative.
  return minLiftForBalance_ + minLiftForBalance_ * (wanted - body.velocity().y);
}

void CarriedFlight::steer(const IAnimal& host, RigidBody& body) const {
  const Vec3 toTarget = horizontal(host.motionTarget->position() - body.position());
  // Right above or below the target there is no direction to normalize.
  if (length(toTarget) < 1e-3f) return;
  const Vec3 forward = normalize(toTarget);
  const Vec3 right = cross(kUp, forward);
  const float squared = scale_ * scale_;
  if (dot(body.velocity(), forward) < flightSpeed_) body.addForce(forward * (values_.forwardForce * squared));
  // The brake has one strength whatever the drift's size; just its side is chosen.
  body.addForce(right * ((dot(body.velocity(), right) > 0 ? -values_.sideForce : values_.sideForce) * squared));
}

}  // namespace tussle
