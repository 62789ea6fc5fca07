/*
 * Builds shapes by kind and answers geometric questions about them in world space. The factories
 * start from `shapeOf`, fill in the fields that their kind reads and return the shape with the
 * default `axes`. Queries turn a world direction into the shape's own space, choose a point or
 * face there, and turn the result back. A triangle skips that, as its corners are already in the
 * world.
 */
#include "engine/physics/geometry/Shape.h"

#include "engine/physics/geometry/MeshIndex.h"

namespace tussle::physics {
namespace {

int longestAxis(Vec3 v) {
  const Vec3 size = abs(v);
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

// `side` also flips `v`, so with right-handed axes the corners run anticlockwise, seen from
// outside, on both faces of an axis.
Polygon boxFace(const Shape& box, int axis, float side) {
  const int next = (axis + 1) % 3;
  const int last = (axis + 2) % 3;
  const Vec3 u = box.axes[next] * box.extent[next];
  const Vec3 v = box.axes[last] * (box.extent[last] * side);
  Polygon face;
  face.normal = box.axes[axis] * side;
  const Vec3 middle = box.center + face.normal * box.extent[axis];
  for (const Vec3& corner : {u + v, v - u, -u - v, u - v}) face.add(middle + corner);
  return face;
}

Polygon hullFace(const Shape& shape, const ConvexHull::Face& source) {
  Polygon face;
  // Scaling tilts a face, so its normal is divided by the scale, not multiplied: stretched by 2
  // along x, a face with normal (0.71, 0.71, 0) gets (0.45, 0.89, 0).
  face.normal = shape.axes * glm::normalize(source.normal / shape.extent);
  for (const Vec3& corner : source.corners) face.add(shape.toWorld(corner * shape.extent));
  return face;
}

void appendFan(const Polygon& face, std::vector<Triangle>& triangles) {
  for (int i = 2; i < face.count; ++i) triangles.push_back({face.points[0], face.points[i - 1], face.points[i]});
}

// `items` must not be empty, as the first is scored without a check. A tie keeps the earlier item.
template <class Range, class Score>
const auto& best(const Range& items, Score score) {
  const auto* winner = &*items.begin();
  float highest = score(*winner);
  for (const auto& item : items) {
    if (const float value = score(item); value > highest) {
      highest = value;
      winner = &item;
    }
  }
  return *winner;
}

Shape shapeOf(ShapeKind kind, Vec3 extent) {
  Shape shape;
  shape.kind = kind;
  shape.extent = extent;
  return shape;
}

}  // namespace

Shape Shape::round(float radius, float halfSegment) {
  Shape shape = shapeOf(ShapeKind::Round, {0, halfSegment, 0});
  shape.radius = radius;
  return shape;
}

Shape Shape::box(Vec3 halfSize) {
  return shapeOf(ShapeKind::Box, halfSize);
}

Shape Shape::of(const ConvexHull& hull, Vec3 scale) {
  Shape shape = shapeOf(ShapeKind::Hull, scale);
  shape.hull = &hull;
  return shape;
}

Shape Shape::of(const Triangle& worldTriangle) {
  Shape shape = shapeOf(ShapeKind::Triangle, Vec3(0));
  shape.triangle = &worldTriangle;
  shape.center = (worldTriangle[0] + worldTriangle[1] + worldTriangle[2]) / 3.0f;
  return shape;
}

Shape Shape::of(const TriangleMesh& mesh, Vec3 scale) {
  Shape shape = shapeOf(ShapeKind::Mesh, scale);
  shape.mesh = &mesh;
  return shape;
}

Shape Shape::of(const HeightField& field) {
  Shape shape = shapeOf(ShapeKind::Field, Vec3(1));
  shape.field = &field;
  return shape;
}

Bounds Shape::localBounds() const {
  const auto scaled = [&](const Bounds& bounds) { return Bounds{bounds.min * extent, bounds.max * extent}; };
  switch (kind) {
    case ShapeKind::Hull: return scaled(hull->bounds());
    case ShapeKind::Mesh: return scaled(mesh->index().bounds);
    case ShapeKind::Field: return field->bounds();
    // A capsule of radius 0.3 and half segment 0.5 comes to half sizes of (0.3, 0.8, 0.3).
    default: return Bounds::around(Vec3(0), extent + radius);
  }
}

Vec3 Shape::support(Vec3 direction) const {
  if (kind == ShapeKind::Triangle) return best(*triangle, [&](Vec3 point) { return dot(point, direction); });
  // Multiplying from the left applies the transpose, which undoes the turn only while `axes` is
  // orthonormal.
  const Vec3 local = direction * axes;
  if (kind == ShapeKind::Hull)
    return toWorld(extent * best(hull->points(), [&](Vec3 point) { return dot(point * extent, local); }));
  // The signs pick a box's corner. A round shape has extent on y alone, so the same line gives an
  // end of its segment.
  return toWorld(
      {std::copysign(extent.x, local.x), std::copysign(extent.y, local.y), std::copysign(extent.z, local.z)});
}

Polygon Shape::faceToward(Vec3 direction) const {
  const Vec3 local = direction * axes;
  if (kind == ShapeKind::Box) {
    const int axis = longestAxis(local);
    return boxFace(*this, axis, std::copysign(1.0f, local[axis]));
  }
  if (kind == ShapeKind::Hull) {
    // Without normalising, faces whose normals the scale lengthens could win over ones that look
    // closer to the direction.
    const auto facing = [&](const ConvexHull::Face& face) { return dot(glm::normalize(face.normal / extent), local); };
    return hullFace(*this, best(hull->faces(), facing));
  }
  Polygon face;
  face.normal = normalOf(*triangle);
  for (const Vec3& corner : *triangle) face.add(corner);
  return face;
}

void Shape::appendTriangles(std::vector<Triangle>& triangles) const {
  switch (kind) {
    case ShapeKind::Hull:
      for (const auto& face : hull->faces()) appendFan(hullFace(*this, face), triangles);
      break;
    case ShapeKind::Mesh:
      for (const auto& face : mesh->index().faces) triangles.push_back(worldTriangle(*this, face));
      break;
    case ShapeKind::Field:
      // Only `center` is applied: a field is neither turned nor scaled.
      for (const Triangle& local : field->triangles())
        triangles.push_back({center + local[0], center + local[1], center + local[2]});
      break;
    default:
      Shape outline = *this;
      outline.extent += radius;
      // `face / 2` is the axis and an odd `face` its positive side, so 5 is the positive z face.
      for (int face = 0; face < 6; ++face) appendFan(boxFace(outline, face / 2, face % 2 ? 1 : -1), triangles);
  }
}

}  // namespace tussle::physics
