#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/CollisionGeometry.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"

// Questions to the physics of the current scene. The answers include every change made so far, also while paused.
namespace tussle {

class Collider;
class Joint;

inline constexpr float kGravity = 9.81f;  // m/s², downwards

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal = kUp;
  float distance = 0;
};

/// The nearest collider along a ray, whose direction may have any length. It hits triggers too, and skips a collider
/// that it starts in.
///
///     if (const auto hit = raycast({position(), kDown}, 1000, kGroundLayers)) groundPos = hit->point;
std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers);

/// The colliders, triggers too, that overlap a shape; the oldest first.
std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask layers);
std::vector<Collider*> overlapBox(const Pose& pose, const Vec3& size, LayerMask layers);

/// The surfaces, in the world, of the static and kinematic solid colliders on some layers: what a navigation mesh is
/// built from. Spheres and capsules come as their boxes.
std::vector<Triangle> staticTriangles(LayerMask layers);

/// Of every body's pose and velocity. Equal runs give equal hashes, on any number of threads.
std::uint64_t physicsHash();

/// For each `CollisionGroup` that has joints, the widest gap (m) in any that should have none: its own, and the locks
/// that hold it to another, such as a bite.
std::vector<float> jointGaps();

struct JointGap {
  float width = 0;  // m
  const Joint* joint = nullptr;
};
/// The widest of those gaps, with its joint: none when no joint is open.
JointGap widestJointGap();

struct PhysicsCounts {
  int bodies = 0;  ///< Without the kinematic ones.
  int awakeBodies = 0;
  int colliders = 0;
};
PhysicsCounts physicsCounts();

/// Calls `work` on stretches of about `grain` indices that together cover 0..count, on the physics threads, and waits.
/// The calls must not depend on each other, so that the result is the same on any number of threads.
void onPhysicsThreads(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work);

/// For all scenes, at most the machine's cores. 0 restores the default: all of them.
void setPhysicsThreads(int threads);

/// Gives back all the room that the simulation's lists keep beyond what they hold. The step keeps up to twice what
/// each holds, so as not to allocate, and that room follows the battle's recent peaks: this is for measuring what the
/// game itself holds.
void handBackPhysicsRoom();

/// Calls `work` for each of 0..count on the physics threads, and waits. What the calls change of bodies, colliders and
/// joints reaches the simulation in the order of their indices, as if they had run one after another, so the result is
/// the same on any number of threads. No two calls may change the same component, and none may ask the simulation
/// anything.
void changeInOrder(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tussle
