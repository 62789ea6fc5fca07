#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace tussle {

class Object;
class Scene;

/// What a script did to a watched object, or to one of its ancestors.
enum class ObjectChange { Moved, Scaled, Reparented, Layer };

/// A behaviour on an object. Make one with `Object::add`; its object is not known yet in the constructor.
class Component : public Entity {
public:
  Object& object() const { return *object_; }
  Scene& scene() const;
  /// The world position of its object.
  Vec3 position() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: between `onEnable` and `onDisable`.
  bool isRunning() const { return running_; }

  /// Runs the routine at once, up to its first wait. It ends when this component is destroyed or its object goes off,
  /// but not when the component is disabled. On an object that is off it never runs.
  void startRoutine(Routine routine);
  /// A routine that waits once and then acts.
  void after(Wait wait, std::function<void()> action);
  void stopRoutines() { ++routineGeneration_; }

protected:
  /// Once, as soon as the object is active, and even when the component is disabled.
  virtual void awake() {}
  virtual void onEnable() {}
  /// Once, after the creator has finished with the object and before the first step or frame that it runs in.
  virtual void start() {}
  virtual void onDisable() {}
  /// Only when `awake` has run. The rest of the tree still exists.
  virtual void onDestroy() {}
  /// For the services that other components use in their own `start`.
  virtual bool startsEarly() const { return false; }

  /// Leaves its steps until `wake`: for one that has nothing to do in them until something starts it again, so that
  /// the thousands that wait in a battle cost nothing. Switching it off and on does not wake it.
  void rest() { resting_ = true; }
  /// Back on its steps, after those that were on them already.
  void wake();

  /// From now on `onObjectChanged` is called.
  void watchObject();
  virtual void onObjectChanged(ObjectChange) {}

private:
  friend class Object;
  friend class RoutineRunner;
  friend class Scene;
  friend class StepList;

  enum Step : unsigned char {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kFixedUpdateApart = 8,
    kUpdateApart = 16,
    kLateUpdateApart = 32,
  };

  // A step that is not overridden takes the component off that step's list; private, so that no override calls it.
  /// Every physics step, before the solve.
  virtual void fixedUpdate() { wantedSteps_ &= ~kFixedUpdate; }
  /// Every frame.
  virtual void update() { wantedSteps_ &= ~kUpdate; }
  /// Every frame, after all updates and timed routines.
  virtual void lateUpdate() { wantedSteps_ &= ~kLateUpdate; }

  // The part of a step that keeps to its own unit, so that it may run on the physics threads beside that of other
  // components, before any component's own step. It reads the world as the step before left it, and writes only its
  // own fields and the unit's own objects, bodies, colliders and joints; of those, what the simulation learns reaches
  // it in the order of the components. It asks the simulation nothing, copies no reference to what others own (a
  // `Ref`'s count is not shared safely), and neither makes, destroys, switches on or off, plays, bleeds nor logs
  // anything but faults: what it finds for those, the component's own step does, in order.
  virtual void fixedUpdateApart() { wantedSteps_ &= ~kFixedUpdateApart; }
  virtual void updateApart() { wantedSteps_ &= ~kUpdateApart; }
  virtual void lateUpdateApart() { wantedSteps_ &= ~kLateUpdateApart; }

  /// Calls whichever of `awake`, `onEnable` and `onDisable` is due.
  void syncWithObject();
  void shutDown();

  Object* object_ = nullptr;
  unsigned routineGeneration_ = 0;
  unsigned char wantedSteps_ =
      kFixedUpdate | kUpdate | kLateUpdate | kFixedUpdateApart | kUpdateApart | kLateUpdateApart;
  unsigned char listedSteps_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool resting_ = false;
  bool shutDown_ = false;
  bool watching_ = false;
};

/// Destroys an object with all that is under it, or one component, at the end of the frame.
/// Destroying twice, or nothing, is harmless.
void destroy(Object* object);
void destroy(Component* component);
inline void destroy(Object& object) {
  destroy(&object);
}
inline void destroy(Component& component) {
  destroy(&component);
}
template <class T>
void destroy(const Ref<T>& target) {
  destroy(target.get());
}
/// The same after `delay` seconds of scaled time, whether or not the object is on meanwhile.
void destroyAfter(Object& object, float delay);

}  // namespace tussle
