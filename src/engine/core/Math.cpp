/*
 * Vector, angle and rotation helpers that give degenerate input a defined answer. Both forms of
 * normalized carry much of this: what is too short becomes the zero vector or the identity, and
 * callers such as angleAxis and lookRotation test for that zero. Angles are degrees at the
 * interface and radians inside.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tussle {
namespace {

constexpr float kTinyLength = 1e-5f;
/// The cosine of the pitch below which yaw and roll can no longer be told apart.
constexpr float kGimbalLockCosine = 5e-4f;

float wrappedDegrees(float radians) {
  float degrees = radians * kRadiansToDegrees;
  if (degrees < 0) degrees += 360;
  // A tiny negative angle plus 360 can round to 360 itself, which has to become 0.
  return degrees < 360 ? degrees : 0;
}

Vec3 anyPerpendicular(const Vec3& direction) {
  // The cross product with up fades as the direction nears vertical, so forward takes over there.
  return normalized(cross(direction, std::abs(direction.y) < 0.9f ? kUp : kForward));
}

}  // namespace

int roundToInt(float value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamps as a double, since the largest int has no exact float and would round up out of range.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float moveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float angleDifference(float from, float to) {
  // Rounds to the nearest whole turn: from 350 to 10 is -340, which becomes 20.
  return std::remainder(to - from, 360.f);
}

Vec3 normalized(const Vec3& v) {
  const float size = length(v);
  return size > kTinyLength ? v / size : Vec3(0);
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const float gap = distance(from, to);
  // The test for a zero gap matters when maxStep is negative, where the division would otherwise
  // be by zero.
  return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float angleBetween(const Vec3& a, const Vec3& b) {
  if (length(a) <= kTinyLength || length(b) <= kTinyLength) return 0;
  // Unlike an arccosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
  return std::atan2(length(cross(a, b)), dot(a, b)) * kRadiansToDegrees;
}

bool isFinite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(const Quat& q) {
  return isFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

Quat normalized(const Quat& q) {
  const float size = length(q);
  return size > kTinyLength && std::isfinite(size) ? q / size : Quat();
}

Quat angleAxis(float degrees, const Vec3& axis) {
  const Vec3 direction = normalized(axis);
  return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, direction);
}

Quat fromEuler(const Vec3& degrees) {
  const Vec3 half = degrees * (kDegreesToRadians / 2);
  const Vec3 s = glm::sin(half);
  const Vec3 c = glm::cos(half);
  // The product of the y, x and z turns written out, in that order, so z acts on a vector first.
  return quatXyzw(c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
                  c.y * c.x * s.z - s.y * s.x * c.z, c.y * c.x * c.z + s.y * s.x * s.z);
}

Vec3 toEuler(const Quat& rotation) {
  const Mat3 axes = glm::mat3_cast(normalized(rotation));
  const Vec3& forward = axes[2];
  // For a unit forward axis this is the cosine of the pitch.
  const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  const float pitch = wrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, forward has no heading left. Roll is set to 0 and the whole turn
  // goes to yaw, read from the x axis instead.
  if (level < kGimbalLockCosine) return {pitch, wrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, wrappedDegrees(std::atan2(forward.x, forward.z)), wrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = normalized(cross(up, z));
  // Forward lies along up, so no sideways axis follows from them; the shortest turn from kForward
  // serves.
  if (x == Vec3(0)) return fromToRotation(kForward, z);
  // Recomputes y from the other two axes, as the given up need not be at right angles to forward.
  return normalized(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = normalized(from);
  const Vec3 b = normalized(to);
  const float w = 1 + dot(a, b);
  // For opposite directions the cross product vanishes and gives no axis, so it makes a half turn
  // about any perpendicular one.
  if (w < 1e-6f) return angleAxis(180, anyPerpendicular(a));
  // With w as 1 + cosine and the cross product as long as the sine, normalizing yields the half
  // angle without trigonometry.
  return normalized(Quat(w, cross(a, b)));
}

float angleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(normalized(a)) * normalized(b);
  // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn, in
  // 0..180.
  return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  if (angle <= maxDegrees || angle == 0) return to;
  return normalized(glm::slerp(normalized(from), normalized(to), maxDegrees / angle));
}

Quat blend(const Quat& from, const Quat& to, float t) {
  // A negative dot product means the two lie on opposite sides of the sphere, so one is negated to
  // avoid the long way round.
  return normalized(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t));
}

Pose Pose::inverse() const {
  // The conjugate undoes a rotation only while it has unit length.
  const Quat back = glm::conjugate(rotation);
  return {back * -position, back};
}

Mat4 Pose::matrix(const Vec3& scale) const {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Pose blend(const Pose& from, const Pose& to, float t) {
  return {glm::mix(from.position, to.position, t), blend(from.rotation, to.rotation, t)};
}

}  // namespace tussle
