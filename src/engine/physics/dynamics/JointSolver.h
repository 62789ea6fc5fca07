#pragma once

#include "engine/physics/dynamics/Link.h"
#include "engine/physics/dynamics/SolverBody.h"

namespace tussle::physics {

/// A spring and damper as the implicit solver takes them: it asks for a speed of `rate` × the error, and gives way by
/// `compliance` × the impulse. That is stable at any stiffness.
struct Softness {
  float rate;
  float compliance;

  static Softness rigid(float step);
  static Softness of(float spring, float damper, float step);
};

/// A link's anchor with its drive or its angular lock, solved exactly as one 6x6 system. Solved row by row, a stiff
/// drive on a light limb reaches a fraction of its strength.
class JointBlock {
public:
  JointBlock(Link& link, SolverBody& parent, SolverBody& child) : link_(&link), parent_(&parent), child_(&child) {}

  void prepare(float step);
  void warmStart() { push(linearImpulse_, angularImpulse_); }
  void solve();
  /// Marks a breakable link that this solve pulled past its break force; answers whether it did.
  bool markTearing() const;
  void store() const;

private:
  void prepareAngular(const LaneMatrix& response, float step);
  void push(Lanes linear, Lanes angular);
  void solveTearing(Lanes linear, Lanes total);

  LaneMatrix linearMass_;   ///< With the turn left free; zero when the anchor is not held.
  LaneMatrix coupling_;     ///< The linear impulse that cancels an angular impulse's effect on the anchor.
  LaneMatrix angularMass_;  ///< With the anchor held; zero when the turn is free.
  LaneMatrix couplingBack_;
  Lanes parentArm_, childArm_;
  Lanes wantedVelocity_, wantedSpin_;
  Lanes linearImpulse_, angularImpulse_;
  float compliance_;
  float maxAngularImpulse_;
  float maxLinearImpulse_;  ///< Its break force's share of the step.
  bool tearing_ = false;
  Link* link_;
  SolverBody* parent_;
  SolverBody* child_;
};

/// One freedom of a link that its block doesn't cover: a single locked axis, a limit, a motor or a tether.
struct JointRow {
  Lanes linear{};  ///< With the two below: what a unit of this row's impulse does to the child, and takes from the
                   ///< parent.
  Lanes parentAngular{};
  Lanes childAngular{};
  float wantedSpeed = 0;
  float compliance = 0;
  JointRange impulseRange{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float mass = 0;
  float impulse = 0;
  Link* link = nullptr;
  SolverBody* parent = nullptr;
  SolverBody* child = nullptr;

  void solve();
  /// After the link's block has been stored.
  void store() const { link->linearImpulse += vec3(linear * impulse); }
};

inline bool needsRows(const Link& link) {
  return !link.linear.all(JointMotion::Locked) || link.motorTorque > 0 ||
         !(link.angular.all(JointMotion::Free) || link.angular.all(JointMotion::Locked));
}

void appendRows(Link& link, SolverBody& parent, SolverBody& child, float step, std::vector<JointRow>& rows);

inline void JointBlock::push(Lanes linear, Lanes angular) {
  parent_->push(-linear, -(cross(parentArm_, linear) + angular));
  child_->push(linear, cross(childArm_, linear) + angular);
}

inline void JointBlock::solve() {
  const Lanes slip = wantedVelocity_ - (child_->velocityAt(childArm_) - parent_->velocityAt(parentArm_));
  const Lanes lag = wantedSpin_ - (child_->spin - parent_->spin) - angularImpulse_ * compliance_;
  Lanes total = angularImpulse_ + angularMass_ * (lag + couplingBack_ * slip);
  if (const float squared = dot(total, total); squared > maxAngularImpulse_ * maxAngularImpulse_) [[unlikely]]
    total *= maxAngularImpulse_ / std::sqrt(squared);
  const Lanes angular = total - angularImpulse_;
  const Lanes linear = linearMass_ * slip + coupling_ * angular;
  if (tearing_) [[unlikely]]
    return solveTearing(linear, total);
  linearImpulse_ += linear;
  angularImpulse_ = total;
  push(linear, angular);
}

}  // namespace tussle::physics
