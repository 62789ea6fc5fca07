#pragma once

#include <span>

#include "engine/physics/geometry/Separation.h"

namespace tussle::physics {

/// The points at which two shapes touch or nearly do.
class Manifold {
public:
  static constexpr int kMaxPoints = 4;

  /// Points more than `margin` metres apart are not wanted. `travel` is how far the first shape moves against the
  /// second in the coming step, where that is foreseen.
  explicit Manifold(float margin, Vec3 travel = Vec3(0)) : margin_(margin), travel_(travel) {}

  float margin() const { return margin_; }
  Vec3 travel() const { return travel_; }
  bool empty() const { return count_ == 0; }
  std::span<const Separation> points() const { return {points_.data(), count_}; }

  /// False when the point is beyond the margin.
  bool add(const Separation& point);
  /// Keeps the deepest point and the three that span the most ground with it.
  void reduce();

private:
  float margin_;
  Vec3 travel_;
  std::size_t count_ = 0;
  union {  // Spares it being filled with zeros.
    std::array<Separation, 16> points_;
  };
};

/// Adds the contact points of a convex shape with a shape of the same kind or a later one, at most `kMaxPoints`.
void collide(const Shape& a, const Shape& b, Manifold& manifold);

/// Whether two shapes, in any order, overlap. Two that are not convex never do.
bool overlap(const Shape& a, const Shape& b);

/// Adds the points of `shape` that stand over a face of the second shape, or within `overhang` metres of it.
/// False when there are none.
bool collideWithFace(const Shape& shape, const Polygon& face, float overhang, Manifold& manifold);

void collideWithMesh(const Shape& shape, const Shape& mesh, Manifold& manifold);
void collideWithField(const Shape& shape, const Shape& field, Manifold& manifold);

}  // namespace tussle::physics
