#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace tussle {

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds around(const Vec3& center, const Vec3& halfSize) { return {center - halfSize, center + halfSize}; }

  void include(const Vec3& point) { include(Bounds{point, point}); }
  void include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return empty() ? Vec3(0) : (min + max) / 2.f; }
  Vec3 size() const { return empty() ? Vec3(0) : max - min; }
  float radius() const { return length(size()) / 2; }
  Bounds grown(float margin) const { return {min - margin, max + margin}; }
  Bounds swept(const Vec3& travel) const { return {min + glm::min(travel, 0.f), max + glm::max(travel, 0.f)}; }

  /// Free of branches, as physics asks it a hundred thousand times a step with no pattern in the answers.
  bool overlaps(const Bounds& other) const {
    return (min.x <= other.max.x) & (min.y <= other.max.y) & (min.z <= other.max.z) & (other.min.x <= max.x) &
           (other.min.y <= max.y) & (other.min.z <= max.z);
  }
};

}  // namespace tussle
