#include "units/humans/HandAim.h"

#include <cmath>

namespace tussle {
namespace {

/// Rad/s at which the hand follows the aim.
constexpr float kHandTurn = 2;
constexpr float kSteadyWithinDegrees = 5;

/// `from` turned toward `to` by at most `angle` radians.
Vec3 turnToward(const Vec3& from, const Vec3& to, float angle) {
  if (angleBetween(from, to) * kDegreesToRadians <= angle) return to;
  const Vec3 across = normalized(to - from * dot(from, to));
  return normalized(from * std::cos(angle) + across * std::sin(angle));
}

}  // namespace

void HandAim::lookAlong(const Vec3& direction) {
  if (length(direction) > 0) aim_ = normalized(direction);
}

void HandAim::follow(float seconds) {
  hand_ = turnToward(hand_, aim_, kHandTurn * seconds);
}

bool HandAim::isSteady() const {
  return angleBetween(hand_, aim_) < kSteadyWithinDegrees;
}

}  // namespace tussle
