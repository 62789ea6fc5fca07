#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/Mesh.h"

namespace tussle {

/// Makes flat-shaded meshes in code: markers, highlights, masonry. Creatures and props come from text instead.
class MeshBuilder {
public:
  /// Every new vertex is a copy of this one: set its colour, gloss or glow between shapes.
  Vertex brush;
  Mesh mesh;

  /// A flat convex polygon, wound as `Mesh` says.
  void face(std::span<const Vec3> corners);
  void face(std::initializer_list<Vec3> corners) { face(std::span(corners.begin(), corners.size())); }
  /// `bevel` metres are cut off each edge.
  void box(const Pose& center, const Vec3& size, float bevel = 0);
  /// Another mesh with its own colours, moved by `transform`, which must not mirror.
  void append(const Mesh& other, const Mat4& transform = Mat4(1));

private:
  void outwardFace(const Pose& center, std::vector<Vec3> corners);
};

/// A white box about the origin, for a material to tint.
ModelPtr boxModel(const Vec3& size);

}  // namespace tussle
