#pragma once

namespace tussle {

/// An engine service of which a scene has one, made on first use by `Scene::system`: physics, animation, pointers.
/// It outlives the scene's components. Systems are called in the order in which they were made.
class System {
public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  // Each physics step, in this order; the components' `fixedUpdate` runs after the first.
  virtual void beforeStep() {}
  virtual void solveStep() {}
  virtual void reportContacts() {}

  // Each frame, after its physics steps, in this order.
  /// Before the components' `update`.
  virtual void handlePointers() {}
  /// After the timed routines, before the components' `lateUpdate`.
  virtual void afterUpdate() {}
  /// Last of all: the scene is as it will be drawn.
  virtual void endFrame() {}
};

}  // namespace tussle
