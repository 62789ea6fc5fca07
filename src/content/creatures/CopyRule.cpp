#include "content/creatures/CopyRule.h"

#include <cmath>

namespace tussle {
namespace {

Vec3 picked(const CopyRule& rule, const Vec3& from) {
  return Vec3(from[rule.sources[0]], from[rule.sources[1]], from[rule.sources[2]]) * rule.signs;
}

Vec3 unpicked(const CopyRule& rule, const Vec3& handed) {
  Vec3 from(0);
  for (int axis = 0; axis < 3; ++axis) from[rule.sources[axis]] = handed[axis] * rule.signs[axis];
  return from;
}

/// The other three angles that build the same rotation.
Vec3 twinAngles(const Vec3& angles) {
  return {180 - angles.x, angles.y + 180, angles.z + 180};
}

}  // namespace

Quat CopyRule::target(const Quat& reference) const {
  if (form == Form::Euler) return fromEuler(picked(*this, toEuler(reference)));
  return {reference.w, picked(*this, {reference.x, reference.y, reference.z})};
}

Quat CopyRule::referenceFor(const Quat& wanted) const {
  const Quat handed = glm::conjugate(wanted);
  if (form == Form::Quaternion) return {handed.w, unpicked(*this, {handed.x, handed.y, handed.z})};

  // Angles read back as they were written only while x is within a quarter turn; of two twins, one always is.
  const Vec3 angles = toEuler(handed);
  const Vec3 reference = unpicked(*this, angles);
  return fromEuler(std::abs(angleDifference(0, reference.x)) <= 90 ? reference : unpicked(*this, twinAngles(angles)));
}

}  // namespace tussle
