#pragma once

#include <span>

#include "engine/core/Math.h"

namespace tussle {

/// The volume of a body, hit zone or trigger.
struct BodyShape {
  enum class Kind { Ball, Capsule, Box };

  Kind kind = Kind::Ball;
  /// Its centre. A capsule lies along its own z.
  Pose pose;
  /// Half its extents. The radius of a round shape is x, and a capsule's z includes its caps.
  Vec3 halfSize{0};

  static BodyShape ball(const Vec3& centre, float radius);
  /// `from` and `to` are the centres of the caps.
  static BodyShape capsule(const Vec3& from, const Vec3& to, float radius);
  static BodyShape box(const Pose& pose, const Vec3& halfSize);
  /// Fits one to points on a sculpted surface, of which there must be some.
  static BodyShape fitted(Kind kind, std::span<const Vec3> outline);

  /// The same volume on the other side of x = 0.
  BodyShape mirrored() const;
  BodyShape movedBy(const Pose& move) const;
  /// A capsule keeps the distance between its caps.
  BodyShape thickened(float factor) const;
  /// The greatest dot product of `direction`, a unit vector, with any of its points.
  float reach(const Vec3& direction) const;
  /// Its largest moment of inertia, kg m².
  float largestMoment(float mass) const;
};

Vec3 mirrored(const Vec3& point);
Quat mirrored(const Quat& rotation);

}  // namespace tussle
