#pragma once

#include <optional>

#include "engine/core/Bounds.h"

namespace tussle::physics {

/// A stretch of a line, in multiples of its direction.
struct Span {
  float from = 0;
  float to = 0;

  /// Keeps the part behind a plane. `height` is that of the line's origin above it, `rise` that of its direction.
  /// False when nothing is left.
  bool clip(float height, float rise) {
    if (rise == 0) return height <= 0;
    const float crossing = -height / rise;
    if (rise < 0) {
      from = std::max(from, crossing);
    } else {
      to = std::min(to, crossing);
    }
    return from <= to;
  }
};

struct RaySegment {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1 in world space; it keeps whatever length a change of space gives it.
  float length;

  Vec3 at(float distance) const { return origin + direction * distance; }

  std::optional<Span> spanIn(const Bounds& bounds) const {
    Span span{0, length};
    for (int axis = 0; axis < 3; ++axis) {
      if (!span.clip(origin[axis] - bounds.max[axis], direction[axis])) return {};
      if (!span.clip(bounds.min[axis] - origin[axis], -direction[axis])) return {};
    }
    return span;
  }
};

struct SurfaceHit {
  float distance;
  Vec3 normal;
};

struct Shape;

/// Where a ray enters a shape. A ray that starts inside, or comes from behind a triangle, misses.
std::optional<SurfaceHit> castRay(const RaySegment& ray, const Shape& shape);

}  // namespace tussle::physics
