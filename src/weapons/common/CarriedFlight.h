#pragma once

#include "engine/scene/Object.h"
#include "units/framework/core/RandomRange.h"

namespace tussle {

class IAnimal;
class RigidBody;

/// How a mounted part flies its host to where the host's own legs would take it: it climbs to a cruising height above
/// the higher of the ground and the target, sinks within its descent distance, and lands within 4 m. Its lift carries
/// the weight and steers the height; a push drives it on at its flight speed, and a brake takes out its drift.
///
/// Resting, until it is lifted off or its cruise rises above it; flying, until it is down and its cruise below it.
class CarriedFlight {
public:
  struct Values {
    /// Newtons at scale 1, which grow by the square of the scale.
    float maximumLift = 0;
    float forwardForce = 0;
    float sideForce = 0;
    /// Metres above where it rests that count as taken off, and as landed.
    float takeOffLift = 0;
    float landedWithin = 0;
  };

  enum class State { Resting, Flying };

  /// At its first step: draws its heights and speed.
  void start(const Values& values, float scale);
  /// Where it rests now; and the weight that its lift carries, in newtons.
  void settle(const IAnimal& host, float carriedWeight);

  State state() const { return state_; }
  /// Each physics step first: measures its height, and answers the world height that it cruises at.
  float measure(const IAnimal& host);
  /// Each physics step last: takes off or lands.
  void changeState(const IAnimal& host, float cruise);
  /// Now, whatever its height.
  void land() { state_ = State::Resting; }
  /// The upward force that holds the cruise, before any cap.
  float liftForce(const IAnimal& host, const RigidBody& body, float cruise) const;
  float maximumLift() const { return maximumLift_; }
  /// In newtons, as `settle` was told it.
  float weight() const { return minLiftForBalance_; }
  /// Drives `body` towards the host's motion target, and against its drift.
  void steer(const IAnimal& host, RigidBody& body) const;

private:
  /// Metres down to the ground from below the host, and where it is; 1000 without one.
  float distanceToGround(const IAnimal& host);
  float cruisingAltitude(const IAnimal& host) const;

  Values values_;
  State state_ = State::Flying;
  float scale_ = 1;
  Vec3 groundPos_{0};
  float maxCruisingAltitude_ = 0;
  float descentDistance_ = 0;
  float maximumLift_ = 0;
  float minLiftForBalance_ = 0;
  float restingHeight_ = 0;
  float flightSpeed_ = 0;
  float distanceToGround_ = 0;
};

}  // namespace tussle
