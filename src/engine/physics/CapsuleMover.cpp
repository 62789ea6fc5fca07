#include "engine/physics/CapsuleMover.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"

namespace tussle {
namespace {

constexpr float kStrideInRadii = 0.4f;  // short enough that the capsule's center never crosses a surface
constexpr float kMostStrides = 500;
constexpr int kPushesPerStride = 6;  // a corner needs one for each of its walls

/// Pushes the capsule out of the collider that it is deepest in. False when it is in none.
bool pushOut(physics::Shape& capsule, LayerMask layers) {
  physics::Separation deepest{{}, {}, -1e-4f};
  for (const physics::Fixture* fixture : physics::PhysicsSystem::current().fixturesIn(capsule.bounds(), layers)) {
    if (fixture->trigger) continue;
    physics::Manifold manifold(0);
    collide(capsule, fixture->shape, manifold);
    for (const physics::Separation& point : manifold.points()) {
      if (point.distance < deepest.distance) deepest = point;
    }
  }
  capsule.center += deepest.normal * deepest.distance;
  return deepest.normal != Vec3(0);
}

}  // namespace

bool CapsuleMover::move(const Vec3& displacement) {
  if (!isFinite(displacement)) {
    logFault("\"{}\" refused a move that is not finite", object().path());
    return false;
  }
  physics::Shape capsule = physics::Shape::round(radius, std::max(height / 2 - radius, 0.0f));
  capsule.center = position();
  const float strides =
      std::clamp(std::ceil(length(displacement) / (radius * kStrideInRadii + 1e-6f)), 1.0f, kMostStrides);
  bool blocked = false;
  for (int stride = 0; stride < static_cast<int>(strides); ++stride) {
    capsule.center += displacement / strides;
    for (int push = 0; push < kPushesPerStride && pushOut(capsule, blockedBy); ++push) blocked = true;
  }
  object().setPosition(capsule.center);
  return blocked;
}

}  // namespace tussle
