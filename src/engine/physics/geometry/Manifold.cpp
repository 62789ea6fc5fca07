#include "engine/physics/geometry/Manifold.h"

#include "engine/physics/geometry/Ray.h"

namespace tussle::physics {
namespace {

constexpr float kFlatCosine = 0.995f;     // a contact within 6 degrees of a face's normal lies on that face
constexpr float kParallelCosine = 0.98f;  // capsules within 11 degrees lie along each other
constexpr float kSamePoint = 0.005f;      // m
/// Points as near as that are one contact only when their normals are within 25 degrees. A grain at the foot of a wall
/// touches the floor and the wall at once: keeping only the deeper, the floor, let it run into the wall.
constexpr float kSameNormalCosine = 0.9f;

/// The upright plane through an edge of a face, moved out by `overhang`.
struct Fence {
  Fence(const Polygon& face, int edge, float overhang) {
    const Vec3 from = face.points[edge];
    outward = cross(face.points[edge + 1 < face.count ? edge + 1 : 0] - from, face.normal);
    corner = from;
    slack = overhang > 0 ? overhang * length(outward) : 0;
  }
  float beyond(Vec3 point) const { return dot(point - corner, outward) - slack; }

  Vec3 corner;
  Vec3 outward;
  float slack;
};

void clip(const Polygon& from, const Fence& fence, Polygon& to) {
  to.count = 0;
  if (from.count == 0) return;
  Vec3 previous = from.points[from.count - 1];
  float previousBeyond = fence.beyond(previous);
  for (int i = 0; i < from.count; ++i) {
    const Vec3 point = from.points[i];
    const float beyond = fence.beyond(point);
    if ((beyond > 0) != (previousBeyond > 0))
      to.add(previous + (point - previous) * (previousBeyond / (previousBeyond - beyond)));
    if (beyond <= 0) to.add(point);
    previous = point;
    previousBeyond = beyond;
  }
}

/// `side` is 1 when the face belongs to the first shape of the pair, and -1 when to the second.
bool addOverFace(Vec3 point, float radius, const Polygon& face, float side, Manifold& manifold) {
  const float distance = dot(point - face.points[0], face.normal) - radius;
  return manifold.add({point - face.normal * (radius + distance / 2), face.normal * side, distance});
}

bool roundOnFace(const Shape& round, const Polygon& face, float overhang, Manifold& manifold) {
  const Vec3 half = round.halfSegment();
  Span span{-1, 1};
  for (int edge = 0; edge < face.count; ++edge) {
    const Fence fence(face, edge, overhang);
    if (!span.clip(fence.beyond(round.center), dot(half, fence.outward))) return false;
  }
  const bool first = addOverFace(round.center + half * span.from, round.radius, face, -1, manifold);
  return addOverFace(round.center + half * span.to, round.radius, face, -1, manifold) || first;
}

bool faceOnFace(Polygon& touching, const Polygon& face, float side, float overhang, Manifold& manifold) {
  Polygon spare;
  Polygon* current = &touching;
  Polygon* next = &spare;
  for (int edge = 0; edge < face.count; ++edge) {
    clip(*current, Fence(face, edge, overhang), *next);
    std::swap(current, next);
  }
  bool added = false;
  for (int i = 0; i < current->count; ++i) added |= addOverFace(current->points[i], 0, face, side, manifold);
  return added;
}

/// Capsules side by side touch along a line; one point would let them rock.
void addEndsOfParallelRounds(const Shape& a, const Shape& b, Manifold& manifold) {
  if (a.extent.y == 0 || b.extent.y == 0 || std::abs(dot(a.axes[1], b.axes[1])) < kParallelCosine) return;
  for (const Vec3& end : {b.center - b.halfSegment(), b.center + b.halfSegment()}) {
    const Vec3 onA = nearestOnSegment(a.center, a.halfSegment(), end);
    manifold.add(separateBalls(onA, a.radius, nearestOnSegment(b.center, b.halfSegment(), onA), b.radius));
  }
}

/// False when the shapes meet at an edge or a corner, where one point says all.
bool addFlatContact(const Shape& a, const Shape& b, Vec3 normal, Manifold& manifold) {
  if (a.kind == ShapeKind::Round && a.extent.y == 0) return false;
  Polygon faceB = b.faceToward(-normal);
  const float flatB = -dot(faceB.normal, normal);
  if (a.kind == ShapeKind::Round) return flatB > kFlatCosine && roundOnFace(a, faceB, 0, manifold);
  Polygon faceA = a.faceToward(normal);
  const float flatA = dot(faceA.normal, normal);
  if (std::max(flatA, flatB) < kFlatCosine) return false;
  return flatA > flatB ? faceOnFace(faceB, faceA, 1, 0, manifold) : faceOnFace(faceA, faceB, -1, 0, manifold);
}

void collideConvex(const Shape& a, const Shape& b, Manifold& manifold) {
  const auto nearest = separate(a, b, manifold.margin());
  if (!nearest) return;
  if (b.kind == ShapeKind::Round) {
    manifold.add(*nearest);
    addEndsOfParallelRounds(a, b, manifold);
  } else if (!addFlatContact(a, b, nearest->normal, manifold)) {
    manifold.add(*nearest);
  }
}

}  // namespace

bool Manifold::add(const Separation& point) {
  if (!(point.distance <= margin_)) return false;
  for (std::size_t i = 0; i < count_; ++i) {
    const Vec3 offset = points_[i].point - point.point;
    if (dot(offset, offset) > kSamePoint * kSamePoint || dot(points_[i].normal, point.normal) < kSameNormalCosine)
      continue;
    if (point.distance < points_[i].distance) points_[i] = point;
    return true;
  }
  if (count_ == points_.size()) reduce();
  points_[count_++] = point;
  return true;
}

void Manifold::reduce() {
  if (count_ <= kMaxPoints) return;
  const auto pick = [&](int place, auto score) {
    std::swap(points_[place], *std::ranges::max_element(points_.begin() + place, points_.begin() + count_, {}, score));
  };
  pick(0, [](const Separation& p) { return -p.distance; });
  const Vec3 origin = points_[0].point;
  pick(1, [&](const Separation& p) { return dot(p.point - origin, p.point - origin); });
  const Vec3 across = cross(points_[1].point - origin, points_[0].normal);
  pick(2, [&](const Separation& p) { return std::abs(dot(p.point - origin, across)); });
  pick(3, [&](const Separation& p) {
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) nearest = std::min(nearest, length(p.point - points_[i].point));
    return nearest;
  });
  count_ = kMaxPoints;
}

bool collideWithFace(const Shape& shape, const Polygon& face, float overhang, Manifold& manifold) {
  if (shape.kind == ShapeKind::Round) return roundOnFace(shape, face, overhang, manifold);
  Polygon touching = shape.faceToward(-face.normal);
  return faceOnFace(touching, face, -1, overhang, manifold);
}

void collide(const Shape& a, const Shape& b, Manifold& manifold) {
  if (!a.isConvex()) return;
  if (b.kind == ShapeKind::Field) {
    collideWithField(a, b, manifold);
  } else if (b.kind == ShapeKind::Mesh) {
    collideWithMesh(a, b, manifold);
  } else {
    collideConvex(a, b, manifold);
  }
  manifold.reduce();
}

bool overlap(const Shape& a, const Shape& b) {
  if (a.kind > b.kind) return overlap(b, a);
  if (b.isConvex()) return separate(a, b, 0).has_value();
  Manifold manifold(0);
  collide(a, b, manifold);
  return !manifold.empty();
}

}  // namespace tussle::physics
