/*
 * Finds where a ray first enters a shape. castRay carries the ray into the shape's own space,
 * castLocal picks a method by kind, and castRay turns the resulting normal back to the world.
 * Round shapes are solved in closed form, boxes and hulls by clipping the ray against their
 * planes, meshes and fields triangle by triangle with the ray shortened at each hit. The local
 * methods may return normals of any length, since castRay normalizes them.
 */
#include "engine/physics/geometry/Ray.h"

#include "engine/physics/geometry/MeshIndex.h"

namespace tussle::physics {
namespace {

using MaybeHit = std::optional<SurfaceHit>;

/// Shortens the ray to the hit, so that only nearer ones follow.
void keepNearer(const MaybeHit& hit, MaybeHit& nearest, RaySegment& ray) {
  if (!hit) return;
  nearest = hit;
  ray.length = hit->distance;
}

/// Where a line enters a ball around zero. It works from the nearest point, which keeps its precision far away.
std::optional<float> enterBall(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = dot(direction, direction);
  // A ray along a capsule's axis has no flat direction left, so its side test ends here and the
  // end balls decide.
  if (speedSquared < 1e-12f) return {};
  const float nearest = -dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * nearest;
  const float inside = radius * radius - dot(miss, miss);
  if (inside < 0) return {};
  // Dividing by the squared speed gives multiples of the direction: from (-5, 0, 0) along (0.5, 0,
  // 0) at radius 1, 10 - 2 = 8, which is x = -1.
  return nearest - std::sqrt(inside / speedSquared);
}

MaybeHit castRound(const RaySegment& ray, float radius, float halfSegment) {
  const auto fromCore = [&](Vec3 p) { return p - Vec3(0, std::clamp(p.y, -halfSegment, halfSegment), 0); };
  // fromCore runs from the nearest point of the core segment to p, so its length tells inside from
  // outside, and at the hit it is the normal.
  if (length(fromCore(ray.origin)) <= radius) return {};
  std::optional<float> first;
  const auto consider = [&](std::optional<float> distance) {
    if (distance && *distance >= 0 && *distance <= first.value_or(ray.length)) first = distance;
  };
  const Vec3 flat(1, 0, 1);
  const auto side = enterBall(ray.origin * flat, ray.direction * flat, radius);
  // The side is tested as an endless cylinder, so a hit beyond the segment's ends is dropped and
  // left to the end balls.
  if (side && std::abs(ray.at(*side).y) <= halfSegment) consider(side);
  for (const float end : {-halfSegment, halfSegment})
    consider(enterBall(ray.origin - Vec3(0, end, 0), ray.direction, radius));
  if (!first) return {};
  return SurfaceHit{*first, fromCore(ray.at(*first))};
}

/// Cuts a ray down to the inside of a convex solid, plane by plane.
class PlaneClipper {
public:
  // Starting at -1 marks "not entered yet": for a ray that begins inside, no plane lifts `from` to
  // zero, and hit() reports a miss.
  explicit PlaneClipper(const RaySegment& ray) : ray_(ray), span_{-1, ray.length} {}

  void clip(Vec3 point, Vec3 normal) {
    const float before = span_.from;
    // The miss has to be remembered, because a later plane parallel to the ray can answer true
    // although the span is already empty.
    missed_ |= !span_.clip(dot(ray_.origin - point, normal), dot(ray_.direction, normal));
    // The plane that raised the entry last is the face the ray comes in through.
    if (span_.from > before) normal_ = normal;
  }

  MaybeHit hit() const {
    if (missed_ || span_.from < 0) return {};
    return SurfaceHit{span_.from, normal_};
  }

private:
  const RaySegment& ray_;
  Span span_;
  Vec3 normal_{0};
  bool missed_ = false;
};

MaybeHit castBox(const RaySegment& ray, Vec3 halfSize) {
  PlaneClipper clipper(ray);
  const Mat3 axes(1);
  for (int axis = 0; axis < 3; ++axis) {
    // The corner `halfSize` lies on all three positive faces and its opposite on the negative
    // ones, so two points serve six planes.
    clipper.clip(halfSize, axes[axis]);
    clipper.clip(-halfSize, -axes[axis]);
  }
  return clipper.hit();
}

MaybeHit castHull(const RaySegment& ray, const ConvexHull& hull) {
  PlaneClipper clipper(ray);
  for (const auto& face : hull.faces()) clipper.clip(face.corners.front(), face.normal);
  return clipper.hit();
}

MaybeHit castTriangle(const RaySegment& ray, const Triangle& triangle) {
  constexpr float kSeamOverlap = 1e-3f;  // of a triangle's size, so that no ray slips between two
  const Vec3 area = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  const float approach = dot(ray.direction, area);
  if (approach >= 0) return {};
  const float distance = dot(triangle[0] - ray.origin, area) / approach;
  if (distance < 0 || distance > ray.length) return {};
  const Vec3 point = ray.at(distance);
  for (int i = 0; i < 3; ++i) {
    // Over a point of the triangle's plane the three shares add up to dot(area, area), so the
    // tolerance scales with the triangle.
    const float share = dot(cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]), area);
    if (share < -kSeamOverlap * dot(area, area)) return {};
  }
  return SurfaceHit{distance, area};
}

MaybeHit castMesh(RaySegment ray, const MeshIndex& mesh) {
  MaybeHit nearest;
  const MeshFace* nearestFace = nullptr;
  mesh.tree.along(ray, [&](const MeshFace& face) {
    const MaybeHit hit = castTriangle(ray, face.corners);
    // On a tie the face at the lower address wins, so the normal at a shared edge does not depend
    // on the tree's visiting order.
    if (!hit || (nearest && hit->distance == nearest->distance && &face > nearestFace)) return;
    nearestFace = &face;
    keepNearer(hit, nearest, ray);
  });
  return nearest;
}

/// Walks the cells under the ray in order.
MaybeHit castField(RaySegment ray, const HeightField& field) {
  const auto span = ray.spanIn(field.bounds().grown(1e-3f));
  if (!span) return {};
  const Vec3 entry = ray.at(span->from);
  glm::ivec2 cell = field.cellAt(entry.x, entry.z);
  const glm::ivec2 step(ray.direction.x > 0 ? 1 : -1, ray.direction.z > 0 ? 1 : -1);
  while (cell.x >= 0 && cell.y >= 0 && cell.x + 1 < field.columns() && cell.y + 1 < field.rows()) {
    MaybeHit nearest;
    for (const Triangle& triangle : field.cellTriangles(cell.x, cell.y))
      keepNearer(castTriangle(ray, triangle), nearest, ray);
    // Cells are visited in the ray's order, so the first one with a hit ends the walk.
    if (nearest) return nearest;
    // The cell corner on the far side in both directions; only its x and z are used.
    const Vec3 exit = field.vertex(cell.x + (step.x > 0), cell.y + (step.y > 0)) - ray.origin;
    const auto distanceTo = [&](int axis) {
      // A vertical ray gets infinity on both axes and stops after its one cell.
      return ray.direction[axis] == 0 ? std::numeric_limits<float>::infinity() : exit[axis] / ray.direction[axis];
    };
    if (std::min(distanceTo(0), distanceTo(2)) > span->to) break;
    const int crossed = distanceTo(0) < distanceTo(2) ? 0 : 1;
    cell[crossed] += step[crossed];
  }
  return {};
}

MaybeHit castLocal(const RaySegment& ray, const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::Round: return castRound(ray, shape.radius, shape.extent.y);
    case ShapeKind::Box: return castBox(ray, shape.extent);
    case ShapeKind::Hull: return castHull(ray, *shape.hull);
    case ShapeKind::Mesh: return castMesh(ray, shape.mesh->index());
    case ShapeKind::Field: return castField(ray, *shape.field);
    case ShapeKind::Triangle: break;
  }
  return {};
}

}  // namespace

std::optional<SurfaceHit> castRay(const RaySegment& ray, const Shape& shape) {
  // Round shapes and boxes read their size from `extent` themselves; from Hull on, the ray is
  // shrunk instead.
  const Vec3 scale = shape.kind >= ShapeKind::Hull ? shape.extent : Vec3(1);
  // The direction is not normalized again, so distances stay those of the world: at scale 2, x =
  // -10 becomes -5 and the step 0.5, and a face at local -1 is met at 4 / 0.5 = 8.
  auto hit = castLocal({shape.toLocal(ray.origin) / scale, (ray.direction * shape.axes) / scale, ray.length}, shape);
  // Normals are divided by the scale, not multiplied, to stay upright on a stretched surface.
  if (hit) hit->normal = shape.axes * glm::normalize(hit->normal / scale);
  return hit;
}

}  // namespace tussle::physics
