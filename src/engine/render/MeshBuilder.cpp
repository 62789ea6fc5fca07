/*
 * Appends flat faces, bevelled boxes and whole meshes to one growing mesh. Boxes are worked out
 * about the origin, where outwardFace can tell inside from outside, and only then moved into place
 * and passed to face.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace tussle {
namespace {

/// Twice the area, along the normal. Summed over the whole outline, so that a repeated corner does no harm.
Vec3 areaOf(std::span<const Vec3> corners) {
  Vec3 area(0);
  for (std::size_t i = 2; i < corners.size(); ++i) area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return area;
}

}  // namespace

void MeshBuilder::face(std::span<const Vec3> corners) {
  const Vec3 area = areaOf(corners);
  // Without an area there is no normal to normalize, so nothing is added.
  if (area == Vec3(0)) return;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  Vertex vertex = brush;
  vertex.setNormal(glm::normalize(area));
  for (const Vec3& corner : corners) {
    vertex.position = corner;
    mesh.vertices.push_back(vertex);
  }
  // A fan about the first corner, which is why the polygon must be convex: four corners give (0,
  // 1, 2) and (0, 2, 3).
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
}

void MeshBuilder::outwardFace(const Pose& center, std::vector<Vec3> corners) {
  // The corners are still relative to the box's middle, so an outward normal points the same way
  // as any corner. This must happen before the pose moves them.
  if (dot(areaOf(corners), corners[0]) < 0) std::ranges::reverse(corners);
  for (Vec3& corner : corners) corner = center * corner;
  face(corners);
}

void MeshBuilder::box(const Pose& center, const Vec3& size, float bevel) {
  // The corner of the face across `axis` that lies towards `signs`, which count from that axis on.
  const auto corner = [&](int first, const Vec3& signs, int axis) {
    Vec3 point;
    for (int i = 0; i < 3; ++i) {
      const int along = (first + i) % 3;
      // With a size of 2 and a bevel of 0.1, the point lies at 1 along `axis` and at 0.9 along the
      // other two.
      point[along] = signs[i] * (size[along] / 2 - (i == axis ? 0 : bevel));
    }
    return point;
  };
  for (int first = 0; first < 3; ++first) {
    for (const float a : {-1.f, 1.f}) {
      outwardFace(center, {corner(first, {a, -1, -1}, 0), corner(first, {a, 1, -1}, 0), corner(first, {a, 1, 1}, 0),
                           corner(first, {a, -1, 1}, 0)});
      if (bevel == 0) continue;
      for (const float b : {-1.f, 1.f}) {
        outwardFace(center, {corner(first, {a, b, -1}, 0), corner(first, {a, b, 1}, 0), corner(first, {a, b, 1}, 1),
                             corner(first, {a, b, -1}, 1)});
        // The corner triangles involve all three axes alike, so doing them for each would make
        // every one three times.
        if (first != 0) continue;
        for (const float c : {-1.f, 1.f}) {
          outwardFace(center, {corner(0, {a, b, c}, 0), corner(0, {a, b, c}, 1), corner(0, {a, b, c}, 2)});
        }
      }
    }
  }
}

void MeshBuilder::append(const Mesh& other, const Mat4& transform) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals upright on their surface when the scale is uneven.
  const Mat3 turnNormals = glm::transpose(glm::inverse(Mat3(transform)));
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.setNormal(normalized(turnNormals * vertex.unitNormal()));
    mesh.vertices.push_back(vertex);
  }
  for (const std::uint32_t index : other.indices) mesh.indices.push_back(first + index);
}

ModelPtr boxModel(const Vec3& size) {
  MeshBuilder builder;
  builder.box({}, size);
  return makeModel(std::move(builder.mesh));
}

}  // namespace tussle
