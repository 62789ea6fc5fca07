#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/dynamics/World.h"
#include "engine/scene/System.h"

namespace tussle {
class Scene;
}

namespace tussle::physics {

/// Joins a scene to its simulation. Private to the physics layer.
class PhysicsSystem final : public System {
public:
  /// Runs the parts of the scene's steps that keep to their own units on the physics threads.
  explicit PhysicsSystem(Scene& scene);
  ~PhysicsSystem() override;

  /// That of the current scene, with every change applied.
  static PhysicsSystem& current();

  World& world() { return world_; }

  /// A change that work on the physics threads queued, to reach the simulation in order.
  struct Queued {
    PhysicsComponent* component;
    int stage;
  };

  /// Safe on the threads of `changeInOrder`.
  void enqueue(PhysicsComponent& component, int stage);
  void catchUp();
  /// See `tussle::changeInOrder`.
  void changeInOrder(std::size_t count, const std::function<void(std::size_t)>& work);
  void addCarried(RigidBody& body);
  /// Its pairs are dropped before the next search, unless it is back by then.
  void addDetached(Collider& collider);

  /// The fixtures on some layers whose bounds overlap a box, the oldest first.
  std::vector<const Fixture*> fixturesIn(const Bounds& bounds, LayerMask layers);

  /// See `tussle::handBackPhysicsRoom`.
  void handBackRoom();

  void solveStep() override;
  void reportContacts() override;

private:
  void prepareSearch();
  void deliver(const ContactEvent& event);

  /// Calls of `changeInOrder` that one thread takes at a time.
  static constexpr std::size_t kCallsPerStretch = 16;

  Scene& scene_;
  World world_;
  std::array<std::vector<Ref<PhysicsComponent>>, PhysicsComponent::kStageCount> queues_;
  bool behind_ = false;
  std::vector<std::vector<Queued>> ordered_;  ///< What each stretch of `changeInOrder` queued.
  std::vector<Ref<RigidBody>> carried_;
  std::vector<Ref<Collider>> detached_;
  std::vector<ContactEvent> events_;
};

}  // namespace tussle::physics
