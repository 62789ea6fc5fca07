#pragma once

#include "units/framework/behaviour/RagdollAnimal.h"

namespace tussle {

/// A unit that is held level, turned and driven through its main body, tips over when it leans too far, and gets up.
class BalancedAnimal : public RagdollAnimal {
public:
  bool getIsOffBalance() const { return isOffBalance_; }
  bool isOnItsFeet() const override { return !isOffBalance_ && RagdollAnimal::isOnItsFeet(); }

protected:
  using RagdollAnimal::RagdollAnimal;

  /// For a unit that grows stronger with its size: on all the forces below.
  float forceScale = 1;

  // Each acts for this physics step.

  void balancing(Balancing values);
  /// Towards the effective motion target, or so as to bring the head onto it (`Locomotion::leadsWithHead`).
  void direction(Steering values);
  void applyRunForces(const RunDrive& values);
  /// Lets the unit tip over beyond `limit`, and gets it up again; that only advances while this is called.
  void checkBalance(const Tilt& limit, const Recovery& recovery);
  /// The gait's forces while the unit is within its tilt, and then the balance check.
  virtual void applyGait(const Gait& gait);

  bool isSidewaysDirectionStable(float tilt) const { return isUprightWithin({.sideways = tilt, .forward = kAnyTilt}); }
  bool isFrontDirectionStable(float tilt) const { return isUprightWithin({.sideways = kAnyTilt, .forward = tilt}); }
  /// Both of those.
  bool isUprightWithin(const Tilt& tilt) const { return isStable(*mainRigidBody, tilt); }
  bool isUprightWithin(float tilt) const { return isUprightWithin({tilt, tilt}); }

  void processIdling() override { applyGait(traits().locomotion.idle); }
  void processWalking() override { applyGait(traits().locomotion.walk); }
  void processRunning() override { applyGait(traits().locomotion.run); }
  void processAttacking() override;
  void start() override;

private:
  /// More than an axis can rise.
  static constexpr float kAnyTilt = 2;

  Vec3 steeringPoint() const;
  /// How much of the way from the main body to the head the steering point is moved back: 0 at full size.
  float headLead() const;
  void tipOver(const GetUpDelay& delay);
  void getUp(const Recovery& recovery);
  /// Its main body has come to rest high enough above the ground for the full strength of its legs.
  bool hasRisen() const;

  /// What the family's torques are multiplied by at the unit's size.
  float torqueScale_ = 1;
  /// Of the main body above the unit's feet, as it was placed.
  float standingHeight_ = 0;
  bool isOffBalance_ = false;
  bool jointsRestored_ = true;
  float timeToStartGettingUp_ = 0;
};

}  // namespace tussle
