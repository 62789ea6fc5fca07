#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

class Collider;
class RigidBody;

/// From its start on, one collider passes through the others. Within one unit its `CollisionGroup` already sees to
/// that.
class IgnoreCollision final : public Component {
public:
  Ref<Collider> toBeIgnoredCollider;
  /// Empty ones are skipped.
  std::vector<Ref<Collider>> colliders;

private:
  void start() override;
};

using IgnoreCollision1ToMany = IgnoreCollision;
using IgnoreCollision1ToALotLot = IgnoreCollision;

/// At its start, moves the centre of mass of its object's body to a child object.
class SetCenterOfMass final : public Component {
public:
  Ref<Object> centerOfMass;

private:
  void start() override;
};

/// Pushes the body by the force through the next step, but no faster than `fastest` m/s along it: in one step a push
/// that stops at a speed would throw a light body, such as a tiny unit's, at hundreds of times that speed.
void pushUpTo(RigidBody& body, const Vec3& force, float fastest);

/// Pushes a body for a while, whenever it is below a speed, and then removes itself.
class TempForceApplier final : public Component {
public:
  Ref<RigidBody> bodyToPush;
  /// Newtons, in the world.
  Vec3 force{0};
  float maxVelocity = 0;
  float time = 0;

private:
  void start() override;
  void fixedUpdate() override;
};

}  // namespace tussle
