/*
 * Turns a piece towards a target without leaving its cone, by limiting the goal first and the step
 * second.
 */
#include "weapons/mounted/Swivel.h"

#include "engine/core/Clock.h"

namespace tussle {

Vec3 rotateTowards(const Vec3& from, const Vec3& to, float mostRadians) {
  const float angle = angleBetween(from, to) * kDegreesToRadians;
  if (angle <= mostRadians || angle <= 0) return normalized(to);
  // With 0.5 radians to go and 0.1 allowed, slerp covers a fifth of the turn.
  return normalized(glm::slerp(Quat{}, fromToRotation(from, to), mostRadians / angle) * from);
}

void Swivel::turn(Object& piece, const Object& rest, const Vec3& target) const {
  const Vec3 wanted = rotateTowards(rest.forward(), target - piece.position(), widest);
  const Vec3 heading = rotateTowards(piece.forward(), wanted, rate * deltaTime());
  piece.setRotation(lookRotation(heading, rest.up()));
}

}  // namespace tussle
