#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/StepList.h"
#include "engine/scene/System.h"

namespace tussle {

/// A tree of objects and the frame loop that runs them. It needs no window and no sound device.
///
/// The newest scene is the current one, and starts the scene clock at 0. One made while another exists (to take a
/// picture of something, say) must end first, and then gives the clock back as it found it.
class Scene {
public:
  explicit Scene(std::string name = {});
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene& current();
  static bool hasCurrent();

  const std::string& name() const { return name_; }
  Object& createObject(std::string objectName, const Pose& pose = {}) {
    return root_->addChild(std::move(objectName), pose);
  }
  /// The hidden object above all others, for searches: `scene.root().findInChildren<Camera>()`.
  const Object& root() const { return *root_; }

  /// Runs `build` with everything asleep, so that it can link freely, and then wakes what it made.
  /// For a scene that has no objects yet.
  void populate(const std::function<void(Scene&)>& build);

  /// The scene's one `T`, made from `T(Scene&)` or `T()` on first use.
  template <class T>
  T& system();
  /// Null when nothing has used it yet.
  template <class T>
  T* findSystem() const;

  /// One frame: the physics steps that are due, pointers, updates, timed routines, late updates, destructions and
  /// end-of-frame routines, with pending starts between all of them.
  void runFrame(float realSeconds);
  /// Frames of one default physics step each, for about that much real time.
  void runFor(float realSeconds);
  long stepCount() const { return stepCount_; }
  /// Where the parts of steps that keep to their own units run. Until this is set, one after another.
  void setSideBySide(SideBySide sideBySide) { sideBySide_ = std::move(sideBySide); }

private:
  friend class Component;
  friend class Object;
  friend void destroy(Object* object);
  friend void destroy(Component* component);
  friend void destroyAfter(Object& object, float delay);

  struct DelayedDestruction {
    Ref<Object> object;
    float time;
  };

  void schedule(Component& component);
  void runStarts();
  void runPhysicsStep();
  void run(void (System::*phase)());
  void run(StepList& step);
  void resume(Wait::Until until);
  void runDestructions();

  std::string name_;
  Scene* outer_;
  Clock outerClock_;
  long stepCount_ = 0;

  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Object> root_;
  RoutineRunner routines_;
  SideBySide sideBySide_;
  StepList fixedUpdates_{Component::kFixedUpdate, &Component::fixedUpdate, Component::kFixedUpdateApart,
                         &Component::fixedUpdateApart};
  StepList updates_{Component::kUpdate, &Component::update, Component::kUpdateApart, &Component::updateApart};
  StepList lateUpdates_{Component::kLateUpdate, &Component::lateUpdate, Component::kLateUpdateApart,
                        &Component::lateUpdateApart};
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<DelayedDestruction> delayedDestructions_;
};

template <class T>
T* Scene::findSystem() const {
  for (const auto& system : systems_) {
    const System& candidate = *system;
    if (&typeid(candidate) == &typeid(T)) return static_cast<T*>(system.get());
  }
  return nullptr;
}

template <class T>
T& Scene::system() {
  if (T* existing = findSystem<T>()) return *existing;
  std::unique_ptr<T> made;
  if constexpr (std::is_constructible_v<T, Scene&>) {
    made = std::make_unique<T>(*this);
  } else {
    made = std::make_unique<T>();
  }
  return static_cast<T&>(*systems_.emplace_back(std::move(made)));
}

}  // namespace tussle
