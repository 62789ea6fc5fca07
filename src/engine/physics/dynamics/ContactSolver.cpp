#include "engine/physics/dynamics/ContactSolver.h"

namespace tussle::physics {
namespace {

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

/// A body that can move, solved as one held still since it sleeps.
bool isHeldStill(const Body& body, const SolverBody& solved) {
  return body.isDynamic() && solved.inverseMass == 0;
}

}  // namespace

void ContactRow::prepare(const ContactStyle& style, float step) {
  const Separation& at = point_->at;
  normal_ = lanes(at.normal);
  firstArm_ = lanes(at.point - pair_->body(0).center);
  secondArm_ = lanes(at.point - pair_->body(1).center);
  distance_ = at.distance;
  aim(style, step);

  const LaneMatrix response = responseAt(*first_, firstArm_) + responseAt(*second_, secondArm_);
  normalResponse_ = response * normal_;
  kept_ = 1 / (1 + style.softness);
  normalMass_ = kept_ / dot(normalResponse_, normal_);
  frictionMass_ = 1 / largestResponseAcross(response, normal_);
  friction_ = pair_->fixtures[0]->friction * pair_->fixtures[1]->friction;

  const Lanes lastFriction = lanes(point_->frictionForce);
  const float warmth = point_->againstSleeper && !isAgainstSleeper() ? 0 : style.warmStart;
  normalImpulse_ = point_->normalForce * warmth * step;
  frictionImpulse_ = (lastFriction - normal_ * dot(lastFriction, normal_)) * (warmth * step);
}

bool ContactRow::isAgainstSleeper() const {
  return isHeldStill(pair_->body(0), *first_) || isHeldStill(pair_->body(1), *second_);
}

void ContactRow::store(float step) const {
  point_->normalForce = normalImpulse_ / step;
  point_->frictionForce = vec3(frictionImpulse_ / step);
  point_->touched = normalImpulse_ > 0 || std::min(distance_, point_->at.distance) < kAllowedOverlap;
  point_->againstSleeper = isAgainstSleeper();
}

}  // namespace tussle::physics
