#pragma once

#include "engine/physics/geometry/BoxTree.h"
#include "engine/physics/geometry/Shape.h"

namespace tussle::physics {

struct MeshFace {
  Triangle corners;
  /// Whether the edge from each corner to the next is a rim or a sharp ridge. Only those may push sideways: a contact
  /// that leans out of a seam in smooth ground trips whoever runs over it.
  std::array<bool, 3> sharp{true, true, true};
};

/// A triangle mesh made ready for searching.
struct MeshIndex {
  std::vector<MeshFace> faces;
  BoxTree<MeshFace> tree;
  Bounds bounds;
};

inline Vec3 normalOf(const Triangle& triangle) {
  return glm::normalize(cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
}

inline Triangle worldTriangle(const Shape& mesh, const MeshFace& face) {
  Triangle triangle;
  for (int i = 0; i < 3; ++i) triangle[i] = mesh.toWorld(face.corners[i] * mesh.extent);
  return triangle;
}

}  // namespace tussle::physics
