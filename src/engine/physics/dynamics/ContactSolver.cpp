#include "engine/physics/dynamics/ContactSolver.h"

namespace tussle::physics {
namespace {

constexpr float kErrorCorrection = 0.2f;   // share of an overlap mended in one step
constexpr float kAllowedOverlap = 0.002f;  // m
constexpr float kFastestParting = 3;       // m/s, so that things made inside each other part without flying off
/// Stiff limbs wedge in a crowd and would pull their joints apart, so contacts between them give way a little.
constexpr float kLimbSoftness = 0.1f;
/// Jointed bodies tremble with more; a stack of blocks needs all of it to stand.
constexpr float kLimbWarmStart = 0.5f;

/// The relative velocity at a point that an impulse there causes.
LaneMatrix responseAt(const SolverBody& body, Lanes arm) {
  const LaneMatrix crossing = LaneMatrix::crossing(arm);
  return LaneMatrix::diagonal(body.inverseMass) - crossing * body.inverseInertia * crossing;
}

/// The largest response across a normal. One mass for all directions of friction makes it oppose the sliding exactly.
float largestResponseAcross(const LaneMatrix& response, Lanes normal) {
  Lanes u = cross(normal, std::abs(normal[0]) < 0.7f ? Lanes{1, 0, 0, 0} : Lanes{0, 1, 0, 0});
  u *= 1 / std::sqrt(dot(u, u));
  const Lanes v = cross(normal, u);
  const Lanes alongU = response * u;
  const float uu = dot(u, alongU);
  const float uv = dot(v, alongU);
  const float vv = dot(v, response * v);
  return (uu + vv + std::sqrt((uu - vv) * (uu - vv) + 4 * uv * uv)) / 2;
}

}  // namespace

void ContactRow::prepare(float step) {
  const Body& a = pair_->body(0);
  const Body& b = pair_->body(1);
  const Separation& at = point_->at;
  const bool limb = !a.links.empty() || !b.links.empty();
  normal_ = lanes(at.normal);
  firstArm_ = lanes(at.point - a.center);
  secondArm_ = lanes(at.point - b.center);

  const LaneMatrix response = responseAt(*first_, firstArm_) + responseAt(*second_, secondArm_);
  normalResponse_ = response * normal_;
  kept_ = limb && a.isDynamic() && b.isDynamic() ? 1 / (1 + kLimbSoftness) : 1;
  normalMass_ = kept_ / dot(normalResponse_, normal_);
  frictionMass_ = 1 / largestResponseAcross(response, normal_);
  friction_ = pair_->fixtures[0]->friction * pair_->fixtures[1]->friction;

  const float overlap = -at.distance - kAllowedOverlap;
  wantedSpeed_ =
      at.distance > 0 ? -at.distance / step : std::clamp(overlap * kErrorCorrection / step, 0.0f, kFastestParting);

  const float warm = limb ? kLimbWarmStart : 1;
  const Lanes lastFriction = lanes(point_->frictionImpulse);
  normalImpulse_ = point_->normalImpulse * warm;
  frictionImpulse_ = (lastFriction - normal_ * dot(lastFriction, normal_)) * warm;
}

void ContactRow::store() const {
  point_->normalImpulse = normalImpulse_;
  point_->frictionImpulse = vec3(frictionImpulse_);
}

}  // namespace tussle::physics
