#pragma once

#include <vector>

#include "engine/physics/geometry/Shape.h"

namespace tussle {
class Collider;
class RigidBody;
}  // namespace tussle

namespace tussle::physics {

struct Body;
struct Cluster;
struct Link;
struct Pair;
struct SolverBody;

/// Tells units apart. Bodies of one group don't collide.
using GroupId = std::uint32_t;
inline constexpr GroupId kNoGroup = 0;

/// A collider as the simulation sees it.
struct Fixture {
  struct Neighbour {
    const Fixture* other;
    Pair* pair;
  };

  Shape shape;
  Body* body = nullptr;  ///< Null while it is out of the world.
  Vec3 localCenter{0};   ///< From the body's origin, in its axes.
  Mat3 localAxes{1};
  std::uint32_t id = 0;
  std::uint32_t layerBit = 0;
  std::uint32_t meets = 0;  ///< Its row of the collision matrix.
  float friction = 0.6f;
  bool trigger = false;
  bool shapesMass = true;
  std::vector<Neighbour> neighbours;
  std::vector<std::uint32_t> ignored;  ///< Ids of older fixtures.
  Collider* owner = nullptr;
};

/// A rigid body as the simulation sees it. A static collider has one of its own that never moves.
struct Body {
  Vec3 center{0};  ///< Of mass, in the world.
  Quat rotation{1, 0, 0, 0};
  Vec3 velocity{0};
  Vec3 spin{0};
  Vec3 force{0};
  Vec3 torque{0};
  Vec3 localCenter{0};    ///< From the origin to the center of mass.
  float inverseMass = 0;  ///< 0 for static and kinematic bodies.
  Mat3 inverseInertia{0};
  float weighed = 1;  ///< The share of its mass that gravity pulls.
  float drag = 0;
  float angularDrag = 0.05f;
  float maxSpin = 7;
  bool gravity = true;
  bool continuous = false;
  bool litter = false;       ///< Nothing is built of it, so it is solved and sleeps as a corpse does.
  bool roundInertia = true;  ///< The same about every axis, which saves turning it each step.

  Pose calmPose;  ///< Its center and rotation when its cluster last began to be calm.

  GroupId group = kNoGroup;
  Cluster* cluster = nullptr;     ///< Null while it is out of the world.
  SolverBody* solving = nullptr;  ///< Only while its island is being solved.
  std::vector<Fixture*> fixtures;
  std::vector<Link*> links;  ///< Those that hold it and those that it holds.
  RigidBody* owner = nullptr;

  bool isDynamic() const { return inverseMass > 0; }
  Vec3 origin() const { return center - rotation * localCenter; }
  void setPose(Vec3 newOrigin, Quat newRotation) {
    rotation = newRotation;
    center = newOrigin + rotation * localCenter;
  }
  /// How far it would go in a step if it met nothing.
  Vec3 travel(float step) const { return (velocity + force * (inverseMass * step)) * step; }
};

}  // namespace tussle::physics
