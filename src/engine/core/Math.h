#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Single precision and left-handed: x right, y up, z forward, and a positive yaw turns right. Angles are degrees.
namespace tussle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
/// Starts as the identity. Its constructor takes w first: prefer `quatXyzw`.
using Quat = glm::quat;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Half goes to the even neighbour. Saturates, and gives 0 for what is not a number.
int roundToInt(float value);
constexpr float clamp01(float value) {
  return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T mixClamped(const T& from, const T& to, float t) {
  return from + (to - from) * clamp01(t);
}
float moveTowards(float from, float to, float maxStep);
/// The shortest turn from one angle to another, in -180..180.
float angleDifference(float from, float to);

inline float lengthSquared(const Vec3& v) {
  return dot(v, v);
}
inline Vec3 horizontal(const Vec3& v) {
  return {v.x, 0, v.z};
}
/// Zero for a vector too short to have a direction.
Vec3 normalized(const Vec3& v);
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// In 0..180; 0 when either vector is zero.
float angleBetween(const Vec3& a, const Vec3& b);
bool isFinite(const Vec3& v);
bool isFinite(const Quat& q);

constexpr Quat quatXyzw(float x, float y, float z, float w) {
  return {w, x, y, z};
}
/// The unit quaternion that `q` acts as: (0, 0, 0, 0) acts as the identity.
Quat normalized(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
/// Turns about z, then x, then y, all about the parent's axes.
Quat fromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 toEuler(const Quat& rotation);
inline Quat fromYaw(float degrees) {
  return angleAxis(degrees, kUp);
}
/// Points z along `forward`. Finite also when `forward` is zero or along `up`.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat fromToRotation(const Vec3& from, const Vec3& to);
float angleBetween(const Quat& a, const Quat& b);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Blends along the shorter arc; cheaper than a slerp, and as good between near rotations.
Quat blend(const Quat& from, const Quat& to, float t);

/// A position and a unit rotation.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};

  Vec3 operator*(const Vec3& point) const { return position + rotation * point; }
  Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
  Pose inverse() const;
  Mat4 matrix(const Vec3& scale = Vec3(1)) const;
};

Pose blend(const Pose& from, const Pose& to, float t);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace tussle
