#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Separation.h"

namespace tussle::physics {
namespace {

/// The search loses its direction when shapes just touch, which is how they rest. So it is given their cores, which
/// lie this far (m) below the surface and stay apart.
constexpr float kSkin = 0.03f;

/// Shows Bullet the core of a shape, measured from a nearby origin for precision.
class Core final : public btConvexInternalShape {
public:
  Core(const Shape& shape, Vec3 origin) : shape_(shape), origin_(origin) {
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = 0;
    if (shape.kind != ShapeKind::Box && shape.kind != ShapeKind::Hull) return;
    const Bounds bounds = shape.localBounds();
    const Vec3 kept = glm::max(1.0f - 2 * kSkin / bounds.size(), Vec3(0.5f));
    shape_.center = shape.toWorld(bounds.center() * (1.0f - kept));
    shape_.extent *= kept;
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    return toBullet(shape_.support(fromBullet(direction)) - origin_);
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Core"; }

private:
  Shape shape_;
  Vec3 origin_;
};

/// Only its point and its normal are meaningful.
Separation separateCores(const Shape& a, const Shape& b) {
  const Core coreA(a, a.center);
  const Core coreB(b, a.center);
  const btTransform& unmoved = btTransform::getIdentity();
  const Vec3 toward = separateBalls(a.center, 0, b.center, 0).normal;
  btGjkEpaSolver2::sResults found{};
  const bool apart =
      btGjkEpaSolver2::Distance(&coreA, unmoved, &coreB, unmoved, toBullet(-toward), found) && found.distance > 1e-3f;
  if (!apart && !btGjkEpaSolver2::Penetration(&coreA, unmoved, &coreB, unmoved, toBullet(toward), found, false))
    return {a.support(toward), b.kind == ShapeKind::Triangle ? -b.faceToward(toward).normal : toward, 0};
  const Vec3 normal = -fromBullet(found.normal);
  const float size = length(normal);
  return {a.center + fromBullet(found.witnesses[1]), size > 0.5f ? normal / size : toward, 0};
}

}  // namespace

std::optional<Separation> separateBySearch(const Shape& a, const Shape& b, float margin) {
  Separation result = separateCores(a, b);
  const auto gapAlong = [&](Vec3 normal) {
    return dot(b.support(-normal) - a.support(normal), normal) - a.radius - b.radius;
  };
  result.distance = gapAlong(result.normal);
  // The search is approximate. A face's own normal is exact, so it is taken when it parts the shapes as well.
  for (const Shape* owner : {&a, &b}) {
    if (owner->kind == ShapeKind::Round || result.distance > margin) continue;
    const float side = owner == &a ? 1 : -1;
    const Vec3 normal = owner->faceToward(result.normal * side).normal * side;
    if (const float gap = gapAlong(normal); gap >= result.distance) result = {result.point, normal, gap};
  }
  if (result.distance > margin) return {};
  return result;
}

}  // namespace tussle::physics
