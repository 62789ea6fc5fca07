/*
 * Finds a body's center of mass and inertia per kilogram by summing volume integrals over its
 * fixtures, in the body's axes. Round shapes and boxes go through closed formulas, hulls through
 * signed tetrahedra, and only at the end are the sums divided by the volume. Where fixtures
 * overlap, the shared space counts once for each of them.
 */
#include "engine/physics/dynamics/MassShape.h"

namespace tussle::physics {
namespace {

constexpr float kDefaultInertiaPerKg = 0.1f;  // m²
constexpr float kLeastInertiaPerKg = 1e-4f;   // m²; keeps needles and specks solvable

/// The integrals of 1, of p and of p·pᵀ over a solid.
struct Moments {
  float volume = 0;
  Vec3 first{0};
  Mat3 second{0};

  /// `spread` is the variance along each of the shape's axes.
  void add(const Shape& shape, float size, Vec3 spread) {
    volume += size;
    first += shape.center * size;
    second += glm::outerProduct(shape.center, shape.center) * size;
    for (int i = 0; i < 3; ++i) second += glm::outerProduct(shape.axes[i], shape.axes[i]) * (spread[i] * size);
  }

  void addRound(const Shape& shape) {
    const float r = shape.radius;
    const float half = shape.extent.y;
    const float tube = 2 * half;
    const float caps = 4 * r / 3;
    const float across = r * r * (tube / 4 + caps / 5);
    const float along = tube * half * half / 3 + caps * (half * half + 0.75f * half * r + r * r / 5);
    // With no tube and r = 0.5, each spread is r²/5 = 0.05. The test keeps a bare point from
    // dividing 0 by 0.
    if (r > 0) add(shape, kPi * r * r * (tube + caps), Vec3(across, along, across) / (tube + caps));
  }

  /// Sums the tetrahedra between the origin and the faces.
  void addHull(const Shape& shape) {
    std::vector<Triangle> triangles;
    shape.appendTriangles(triangles);
    for (const Triangle& t : triangles) {
      // Negative for a face turned towards the origin, so the space between origin and solid
      // cancels out. Faces must be wound counterclockwise as seen from outside.
      const float size = dot(t[0], cross(t[1], t[2])) / 6;
      const Vec3 sum = t[0] + t[1] + t[2];
      volume += size;
      first += sum * (size / 4);
      for (const Vec3& p : {t[0], t[1], t[2], sum}) second += glm::outerProduct(p, p) * (size / 20);
    }
  }
};

}  // namespace

MassShape massShapeOf(const Body& body) {
  Moments moments;
  for (const Fixture* fixture : body.fixtures) {
    if (fixture->trigger || !fixture->shapesMass) continue;
    Shape shape = fixture->shape;
    shape.center = fixture->localCenter;
    shape.axes = fixture->localAxes;
    const Vec3 half = shape.extent;
    if (shape.kind == ShapeKind::Round) moments.addRound(shape);
    if (shape.kind == ShapeKind::Box) moments.add(shape, 8 * half.x * half.y * half.z, half * half / 3.0f);
    if (shape.kind == ShapeKind::Hull) moments.addHull(shape);
  }
  if (moments.volume < 1e-12f) return {Vec3(0), Mat3(kDefaultInertiaPerKg)};
  const Vec3 center = moments.first / moments.volume;
  const Mat3 spread = moments.second / moments.volume - glm::outerProduct(center, center);
  // The trace less the spread turns variances into inertia: a cube with half extents of 0.5 has
  // 1/12 along each axis, so 3/12 - 1/12 = 1/6, plus the least.
  return {center, Mat3(spread[0][0] + spread[1][1] + spread[2][2] + kLeastInertiaPerKg) - spread};
}

}  // namespace tussle::physics
