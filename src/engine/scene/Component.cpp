/*
 * Drives a component's life from its own switch, its object's activity and a final shutdown.
 * Changes to the first two go through syncWithObject, which compares them with running_ and fires
 * only the callbacks that are due; shutDown ends the component for good. Callbacks run through
 * guarded, so the state changes made before them stand even when one throws a std::exception.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace tussle {
namespace {

// Both parameters are taken by value, so the coroutine's frame owns them while it is suspended.
Routine waitThen(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

Scene& Component::scene() const {
  return object_->scene();
}

Vec3 Component::position() const {
  return object_->position();
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // In a constructor object_ is still null: the flag is kept, and the sync in Object::adopt acts
  // on it.
  if (object_) syncWithObject();
}

void Component::wake() {
  // One that has not started joins its steps when it does.
  if (std::exchange(resting_, false) && running_ && started_) scene().schedule(*this);
}

void Component::startRoutine(Routine routine) {
  if (!shutDown_ && object_->isActiveInHierarchy()) scene().routines_.start(*this, std::move(routine));
}

void Component::after(Wait wait, std::function<void()> action) {
  startRoutine(waitThen(wait, std::move(action)));
}

void Component::watchObject() {
  if (!std::exchange(watching_, true)) object_->addWatchers(1);
}

void Component::syncWithObject() {
  if (shutDown_) return;
  if (!awoken_ && object_->isActiveInHierarchy()) {
    // Set before the call, so that an awake that leads back into this method does not run twice.
    awoken_ = true;
    guarded(*this, [this] { awake(); });
  }
  if (running_ == (enabled_ && object_->isActiveInHierarchy())) return;

  // Flipped before the callback, so that setEnabled(false) inside onEnable finds it running and
  // gets its onDisable at once.
  running_ = !running_;
  if (running_) {
    scene().schedule(*this);
    guarded(*this, [this] { onEnable(); });
  } else {
    guarded(*this, [this] { onDisable(); });
  }
}

void Component::shutDown() {
  // The flag goes up first, so that nothing the callbacks below do can sync the component back on.
  if (std::exchange(shutDown_, true)) return;
  stopRoutines();
  if (std::exchange(running_, false)) guarded(*this, [this] { onDisable(); });
  if (awoken_) guarded(*this, [this] { onDestroy(); });
  if (std::exchange(watching_, false)) object_->addWatchers(-1);
}

}  // namespace tussle
