#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"

// Geometry that is built once and shared, unchanged, by any number of colliders. The constructors throw
// std::invalid_argument for data that makes no such shape.

namespace tussle {
namespace physics {
struct MeshIndex;
}

/// Its outside is where cross(b - a, c - a) points.
using Triangle = std::array<Vec3, 3>;

/// The smallest convex solid around some points. A few dozen points are plenty.
class ConvexHull {
public:
  struct Face {
    Vec3 normal;
    std::vector<Vec3> corners;
  };

  explicit ConvexHull(std::span<const Vec3> points);

  const std::vector<Vec3>& points() const { return points_; }
  const std::vector<Face>& faces() const { return faces_; }
  const Bounds& bounds() const { return bounds_; }

private:
  std::vector<Vec3> points_;
  std::vector<Face> faces_;
  Bounds bounds_;
};

/// A surface of any form for things that don't move. It is solid from the outside of its triangles only.
class TriangleMesh {
public:
  /// Three indices make a triangle. Corners at the same position count as joined.
  TriangleMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);
  ~TriangleMesh();

  const physics::MeshIndex& index() const { return *index_; }

private:
  std::unique_ptr<physics::MeshIndex> index_;
};

/// Ground as a grid of heights, centered on x = z = 0 and solid all the way below its surface. The fastest ground, and
/// the only one that nothing can be pushed through. A cell is split from its (-x, -z) corner to its (+x, +z) corner.
class HeightField {
public:
  struct Surface {
    float height;
    Vec3 normal;
  };

  /// `heights` holds `rows` rows, from -z to +z, of `columns` values from -x to +x, `spacing` metres apart.
  HeightField(int columns, int rows, float spacing, std::vector<float> heights);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float spacing() const { return spacing_; }
  const Bounds& bounds() const { return bounds_; }

  bool covers(float x, float z) const {
    return x >= bounds_.min.x && x <= bounds_.max.x && z >= bounds_.min.z && z <= bounds_.max.z;
  }
  /// Beyond the rim this answers for the nearest point of the rim.
  Surface surfaceAt(float x, float z) const;
  /// No point of the surface under or over `area` is higher.
  float highestUnder(const Bounds& area) const;
  /// The column and row of the cell at, or nearest to, a place.
  glm::ivec2 cellAt(float x, float z) const;
  Vec3 vertex(int column, int row) const;
  std::array<Triangle, 2> cellTriangles(int column, int row) const;
  std::vector<Triangle> triangles() const;

private:
  int columns_;
  int rows_;
  float spacing_;
  std::vector<float> heights_;
  Bounds bounds_;
};

}  // namespace tussle
