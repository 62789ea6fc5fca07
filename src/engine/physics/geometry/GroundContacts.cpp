// Contacts with meshes and height fields. Testing a shape against each triangle as a solid of its own gives normals
// that lean out of the seams between triangles, and a foot that meets one trips on flat ground. So every contact here
// takes the surface's own normal, except at an edge that really is sharp.

#include "engine/physics/geometry/Manifold.h"
#include "engine/physics/geometry/MeshIndex.h"

namespace tussle::physics {
namespace {

/// A shape whose center is farther (m) than this behind a triangle is on its other side, not sunk into it.
constexpr float kDeepestCenter = 0.08f;
/// Over a smooth ridge a ball's center is above neither triangle; this share of its radius closes the gap.
constexpr float kRidgeOverhang = 0.2f;
constexpr float kNearEdge = 0.05f;  // m
constexpr float kLeaningSine = 0.1f;
/// A ball of a larger radius (m) can reach a slope that its center is not over.
constexpr float kWideBall = 0.25f;
/// A rise of the ground (m) over the slope under a moving ball, by the end of its step, that the ball would sink
/// into before the ground under it showed it. A small, fast body skimming a canyon's floor went a metre into its wall.
constexpr float kUnseenRise = 0.05f;
/// Metres. A shorter step meets no rise worth looking for.
constexpr float kShortStep = 0.01f;
/// Of the field's spacing: a longer step is looked at in as many places along it.
constexpr float kLookAheadShare = 0.5f;
constexpr int kMostPlacesAhead = 4;

bool leansOverSharpEdge(const Separation& contact, const Polygon& face, const MeshFace& source) {
  for (int i = 0; i < 3; ++i) {
    if (!source.sharp[i]) continue;
    const Vec3 outward = glm::normalize(cross(face.points[(i + 1) % 3] - face.points[i], face.normal));
    if (dot(-contact.normal, outward) > kLeaningSine && dot(contact.point - face.points[i], outward) > -kNearEdge)
      return true;
  }
  return false;
}

void collideWithTriangle(const Shape& shape, const Triangle& corners, const MeshFace& source, Manifold& manifold) {
  const Shape triangle = Shape::of(corners);
  const Polygon face = triangle.faceToward(Vec3(0));
  const auto heightOf = [&](Vec3 point) { return dot(point - corners[0], face.normal); };
  if (heightOf(shape.support(-face.normal)) - shape.radius > manifold.margin()) return;
  if (heightOf(shape.toWorld(shape.localBounds().center())) < -kDeepestCenter - shape.extent.y * (shape.radius > 0))
    return;
  if (source.sharp[0] || source.sharp[1] || source.sharp[2]) {
    const auto nearest = separateBySearch(shape, triangle, manifold.margin());
    if (!nearest) return;
    if (leansOverSharpEdge(*nearest, face, source)) {
      if (dot(nearest->normal, face.normal) < kLeaningSine) manifold.add(*nearest);
      return;
    }
    // The way out is not through this face, so its depth below the face would mean nothing.
    if (nearest->distance < 0 && -dot(nearest->normal, face.normal) < kLeaningSine && heightOf(shape.center) < 0)
      return;
  }
  collideWithFace(shape, face, shape.radius * kRidgeOverhang, manifold);
}

/// Gathers the contacts of one shape with a height field.
class FieldProbe {
public:
  FieldProbe(const Shape& ground, Manifold& manifold)
      : field_(*ground.field), origin_(ground.center), manifold_(manifold) {}

  void addBall(Vec3 center, float radius) {
    const Vec3 below = addAgainstSlopeAt(center, center, radius, Vec3(0));
    addRisesAhead(center, radius, below);
    if (radius < kWideBall) return;
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
      addAgainstSlopeAt(center + side * radius, center, radius, below);
  }

  /// Hilltops that reach up between the corners of a wide shape.
  void addPeaksUnder(const Shape& shape) {
    const Bounds bounds = shape.bounds();
    if (std::max(bounds.size().x, bounds.size().z) < field_.spacing()) return;
    const glm::ivec2 first = field_.cellAt(bounds.min.x - origin_.x, bounds.min.z - origin_.z);
    const glm::ivec2 last = field_.cellAt(bounds.max.x - origin_.x, bounds.max.z - origin_.z);
    for (int row = first.y + 1; row <= last.y; ++row) {
      for (int column = first.x + 1; column <= last.x; ++column) {
        const Vec3 peak = origin_ + field_.vertex(column, row);
        if (peak.y + manifold_.margin() < bounds.min.y) continue;
        const RaySegment up{{peak.x, bounds.min.y - 1, peak.z}, {0, 1, 0}, bounds.size().y + 1};
        const auto underside = castRay(up, shape);
        if (underside && underside->normal.y < -0.5f)
          manifold_.add({peak, underside->normal, (peak.y - up.at(underside->distance).y) * underside->normal.y});
      }
    }
  }

private:
  /// Where the ground rises along the ball's step above the slope under it, the slope there may stop the ball within
  /// the step. A slope that the ball is already deep behind is left to the ground under it, which knows the way out.
  void addRisesAhead(Vec3 center, float radius, Vec3 below) {
    const Vec3 travel = manifold_.travel();
    const Vec2 across(travel.x, travel.z);
    const float reach = length(across);
    if (below == Vec3(0) || reach < kShortStep) return;
    const Vec3 local = center - origin_;
    const float under = field_.surfaceAt(local.x, local.z).height;
    const int places =
        std::clamp(static_cast<int>(std::ceil(reach / (field_.spacing() * kLookAheadShare))), 1, kMostPlacesAhead);
    for (int i = 1; i <= places; ++i) {
      const Vec2 ahead = Vec2(local.x, local.z) + across * (static_cast<float>(i) / static_cast<float>(places));
      if (!field_.covers(ahead.x, ahead.y)) return;
      const auto [height, normal] = field_.surfaceAt(ahead.x, ahead.y);
      const float alongSlope = under - dot(Vec2(below.x, below.z), ahead - Vec2(local.x, local.z)) / below.y;
      if (height - alongSlope < kUnseenRise) continue;
      const float above = dot(center - (origin_ + Vec3(ahead.x, height, ahead.y)), normal);
      if (above > -kUnseenRise) manifold_.add({center - normal * ((above + radius) / 2), -normal, above - radius});
    }
  }

  /// Tests a ball against the plane of the ground at `place`. With a `known` normal this is a second slope, which
  /// counts only if the ball would really rest on it. Answers the slope's normal.
  Vec3 addAgainstSlopeAt(Vec3 place, Vec3 center, float radius, Vec3 known) {
    const Vec3 local = place - origin_;
    if (!field_.covers(local.x, local.z)) return known;
    const auto [height, normal] = field_.surfaceAt(local.x, local.z);
    const float above = dot(center - Vec3(place.x, origin_.y + height, place.z), normal);
    const Vec3 foot = center - normal * above;
    if (known != Vec3(0)) {
      const float groundAtFoot = origin_.y + field_.surfaceAt(foot.x - origin_.x, foot.z - origin_.z).height;
      if (dot(normal, known) > 0.999f || foot.y > groundAtFoot + 0.01f) return normal;
    }
    manifold_.add({center - normal * ((above + radius) / 2), -normal, above - radius});
    return normal;
  }

  const HeightField& field_;
  Vec3 origin_;
  Manifold& manifold_;
};

}  // namespace

void collideWithMesh(const Shape& shape, const Shape& mesh, Manifold& manifold) {
  const Bounds world = shape.bounds().grown(manifold.margin());
  const Bounds local = turnedBounds(mesh.toLocal(world.center()), transpose(mesh.axes), world.size() * 0.5f);
  thread_local std::vector<const MeshFace*> near;
  near.clear();
  mesh.mesh->index().tree.overlapping({local.min / mesh.extent, local.max / mesh.extent},
                                      [](const MeshFace& face) { near.push_back(&face); });
  std::ranges::sort(near);
  for (const MeshFace* face : near) collideWithTriangle(shape, worldTriangle(mesh, *face), *face, manifold);
}

void collideWithField(const Shape& shape, const Shape& field, Manifold& manifold) {
  FieldProbe probe(field, manifold);
  if (shape.kind != ShapeKind::Round) {
    shape.forEachCorner([&](Vec3 corner) { probe.addBall(corner, 0); });
    probe.addPeaksUnder(shape);
    return;
  }
  const int gaps = static_cast<int>(std::ceil(2 * shape.extent.y / field.field->spacing()));
  const Vec3 stride = shape.halfSegment() * (2.0f / static_cast<float>(std::max(gaps, 1)));
  for (int i = 0; i <= gaps; ++i)
    probe.addBall(shape.center - shape.halfSegment() + stride * static_cast<float>(i), shape.radius);
}

}  // namespace tussle::physics
