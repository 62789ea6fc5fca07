#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/physics/CollisionGeometry.h"

namespace tussle::physics {

/// In order of generality: the routine for a pair of shapes takes the earlier kind first.
enum class ShapeKind : std::uint8_t { Round, Box, Hull, Triangle, Mesh, Field };

/// A flat convex outline, wound so that its normal points out of the shape it belongs to.
struct Polygon {
  static constexpr int kCapacity = 32;

  Vec3 normal;
  int count = 0;
  union {  // Spares it being filled with zeros.
    std::array<Vec3, kCapacity> points;
  };

  Polygon() {}
  Polygon(const Polygon& other) : normal(other.normal) {
    for (int i = 0; i < other.count; ++i) add(other.points[i]);
  }

  void add(Vec3 point) {
    if (count < kCapacity) points[count++] = point;
  }
};

/// Geometry placed in the world. A round shape is a segment along its y axis with a radius: a capsule, or a sphere
/// when the segment has no length.
struct Shape {
  ShapeKind kind = ShapeKind::Round;
  float radius = 0;
  Vec3 center{0};
  Mat3 axes{1};
  Vec3 extent{0};  ///< Half the size of a box or of a round shape's segment; the scale of a hull or mesh.
  union {          ///< Kept alive by the collider.
    const ConvexHull* hull = nullptr;
    const Triangle* triangle;
    const TriangleMesh* mesh;
    const HeightField* field;
  };

  static Shape round(float radius, float halfSegment = 0);
  static Shape box(Vec3 halfSize);
  static Shape of(const ConvexHull& hull, Vec3 scale);
  static Shape of(const Triangle& worldTriangle);
  static Shape of(const TriangleMesh& mesh, Vec3 scale);
  static Shape of(const HeightField& field);

  bool isConvex() const { return kind < ShapeKind::Mesh; }
  Vec3 toWorld(Vec3 local) const { return center + axes * local; }
  Vec3 toLocal(Vec3 world) const { return (world - center) * axes; }
  Vec3 halfSegment() const { return axes[1] * extent.y; }

  Bounds localBounds() const;
  Bounds bounds() const;

  /// The farthest point of a convex shape in a direction, leaving its radius out.
  Vec3 support(Vec3 direction) const;
  /// The face of a box, hull or triangle that looks most nearly in a direction.
  Polygon faceToward(Vec3 direction) const;

  /// Visits the corners of a box or hull.
  template <class Visit>
  void forEachCorner(Visit visit) const {
    if (kind == ShapeKind::Hull) {
      for (const Vec3& point : hull->points()) visit(toWorld(point * extent));
      return;
    }
    for (int corner = 0; corner < 8; ++corner)
      visit(toWorld(extent * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1)));
  }

  /// Appends the surface. A round shape gives that of its box.
  void appendTriangles(std::vector<Triangle>& triangles) const;
};

/// The box, in the outer space, around a box given in a turned space.
inline Bounds turnedBounds(Vec3 center, const Mat3& axes, Vec3 halfSize) {
  return Bounds::around(center, abs(axes[0]) * halfSize.x + abs(axes[1]) * halfSize.y + abs(axes[2]) * halfSize.z);
}

inline Bounds Shape::bounds() const {
  if (kind == ShapeKind::Round) return Bounds::around(center, abs(halfSegment()) + radius);
  if (kind == ShapeKind::Box) return turnedBounds(center, axes, extent);
  const Bounds local = localBounds();
  return turnedBounds(toWorld(local.center()), axes, local.size() * 0.5f);
}

}  // namespace tussle::physics
