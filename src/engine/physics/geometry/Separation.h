#pragma once

#include <optional>

#include "engine/physics/geometry/Shape.h"

namespace tussle::physics {

/// Where two shapes are nearest or deepest.
struct Separation {
  Vec3 point;      ///< Between the two surfaces.
  Vec3 normal;     ///< From the first shape to the second.
  float distance;  ///< Negative when they overlap.
};

/// The separation of two convex shapes in order of kind, or nothing when they are more than `margin` apart.
std::optional<Separation> separate(const Shape& a, const Shape& b, float margin);

/// The same for any convex shapes, by an iterative search. The closed forms are several times faster.
std::optional<Separation> separateBySearch(const Shape& a, const Shape& b, float margin);

/// The separation of two balls.
Separation separateBalls(Vec3 centerA, float radiusA, Vec3 centerB, float radiusB);

/// The point of the segment `center` ± `half` that is nearest to `point`.
Vec3 nearestOnSegment(Vec3 center, Vec3 half, Vec3 point);

}  // namespace tussle::physics
