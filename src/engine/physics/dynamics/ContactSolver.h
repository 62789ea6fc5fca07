#pragma once

#include "engine/physics/dynamics/Pairs.h"
#include "engine/physics/dynamics/SolverBody.h"

namespace tussle::physics {

/// How a kind of contact behaves.
struct ContactStyle {
  float correction;      ///< Share of an overlap mended in one step.
  float softness;        ///< How much it gives way, against the response of its bodies.
  float warmStart;       ///< Share of the last step's force to start from.
  float fastestParting;  ///< m/s, so that things made inside each other part without flying off.
};

/// One contact point with its friction, while its island is being solved. Impulses are those on the second body.
class ContactRow {
public:
  ContactRow(const Pair& pair, ContactPoint& point, SolverBody& first, SolverBody& second)
      : pair_(&pair), point_(&point), first_(&first), second_(&second) {}

  void prepare(const ContactStyle& style, float step);

  void warmStart() { push(normal_ * normalImpulse_ + frictionImpulse_); }
  void solve();
  /// Follows the distance through a substep.
  void advance(const ContactStyle& style, float step) {
    distance_ += dot(relativeVelocity(), normal_) * step;
    aim(style, step);
  }
  void store(float step) const;

private:
  static constexpr float kAllowedOverlap = 0.002f;  // m

  /// Sets the speed to reach, from the distance.
  void aim(const ContactStyle& style, float step);
  bool isAgainstSleeper() const;
  Lanes relativeVelocity() const { return second_->velocityAt(secondArm_) - first_->velocityAt(firstArm_); }
  void push(Lanes impulse) {
    // Writing to the shared still body would make each ground contact wait for the one before.
    if (first_->inverseMass > 0) first_->push(-impulse, cross(impulse, firstArm_));
    if (second_->inverseMass > 0) second_->push(impulse, cross(secondArm_, impulse));
  }

  Lanes normal_;
  Lanes firstArm_, secondArm_;
  Lanes normalResponse_;  ///< The change of relative velocity for a unit of impulse along the normal.
  Lanes frictionImpulse_;
  float normalImpulse_;
  float normalMass_, frictionMass_;
  float distance_, wantedSpeed_;
  float kept_;  ///< Share of the impulse so far that an iteration keeps; below 1 the contact is soft.
  float friction_;
  const Pair* pair_;
  ContactPoint* point_;
  SolverBody* first_;
  SolverBody* second_;
};

inline void ContactRow::aim(const ContactStyle& style, float step) {
  const float parting =
      std::clamp((-distance_ - kAllowedOverlap) * style.correction / step, 0.0f, style.fastestParting);
  wantedSpeed_ = distance_ > 0 ? -distance_ / step : parting;
}

inline void ContactRow::solve() {
  Lanes relative = relativeVelocity();
  const float pressing = std::max(normalImpulse_ * kept_ + (wantedSpeed_ - dot(relative, normal_)) * normalMass_, 0.0f);
  if (pressing == 0 && normalImpulse_ == 0) return;
  const float change = pressing - normalImpulse_;
  normalImpulse_ = pressing;

  relative += normalResponse_ * change;
  Lanes grip = frictionImpulse_ - (relative - normal_ * dot(relative, normal_)) * frictionMass_;
  const float most = friction_ * pressing;
  grip *= std::min(1.0f, most / std::sqrt(dot(grip, grip) + 1e-20f));
  push(normal_ * change + grip - frictionImpulse_);
  frictionImpulse_ = grip;
}

}  // namespace tussle::physics
