/*
 * Gives physics tests a scene of their own, with short ways to fill it with boxes and to run it by
 * whole fixed steps. GoogleTest builds the fixture anew for each test, so no body is carried over
 * from one to the next.
 */
#pragma once

#include "Soldier.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/Physics.h"
#include "support/TestSupport.h"

namespace tussle {

class PhysicsTest : public testing::Test {
protected:
  RigidBody& addBox(const Vec3& place, const Vec3& size = Vec3(1), float mass = 1) {
    Object& object = scene.createObject("box", {place});
    object.add<BoxCollider>(size);
    return object.add<RigidBody>(mass);
  }
  RigidBody& addFloating(const Vec3& place, const Vec3& size = Vec3(1), float mass = 1) {
    RigidBody& body = addBox(place, size, mass);
    body.setUseGravity(false);
    return body;
  }
  void step(int steps = 1) { scene.runFor(Clock::kDefaultFixedStep * static_cast<float>(steps)); }

  Scene scene;
};

inline constexpr GroundKind kTerrains[] = {GroundKind::Box, GroundKind::HeightField, GroundKind::Mesh};

/// One metre each way, high at +z.
inline std::shared_ptr<ConvexHull> wedge() {
  // Six corners: a square base at y = 0 and an upper edge at z = 0.5, which makes the volume 0.5.
  return std::make_shared<ConvexHull>(std::vector<Vec3>{
      {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}});
}

}  // namespace tussle
