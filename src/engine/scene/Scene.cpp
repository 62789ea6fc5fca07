/*
 * Drives a scene's components through its frames by way of queues. `schedule` makes a component
 * that has not started wait among the pending starts; `runStarts`, which follows each phase,
 * starts it and puts it on the step lists. `destroy` only queues as well, and `runDestructions`
 * empties those queues at two points of the frame. Scenes and their clocks nest through
 * `currentScene`: the constructor remembers the outer ones and the destructor puts them back.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace tussle {
namespace {

Scene* currentScene = nullptr;

void oneAfterAnother(std::size_t count, const std::function<void(std::size_t)>& work) {
  for (std::size_t i = 0; i < count; ++i) work(i);
}

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)),
      outer_(std::exchange(currentScene, this)),
      outerClock_(gameClock),
      root_(new Object(*this, nullptr, {})) {
  gameClock.startScene();
}

// The order matters: objects shut down while the systems, and `current()`, can still be used.
// Systems then go newest first, so that one made later can still use those made before it.
Scene::~Scene() {
  root_->shutDown();
  root_->markDestroyed();
  routines_ = {};
  root_.reset();
  while (!systems_.empty()) systems_.pop_back();
  currentScene = outer_;
  if (outer_) gameClock = outerClock_;
}

Scene& Scene::current() {
  if (!currentScene) MissingReference::raise(typeid(Scene));
  return *currentScene;
}

bool Scene::hasCurrent() {
  return currentScene != nullptr;
}

void Scene::populate(const std::function<void(Scene&)>& build) {
  root_->activeInHierarchy_ = false;
  build(*this);
  root_->activeInHierarchy_ = true;
  for (Object* object : root_->children_) object->markActivity();
  root_->syncComponents();
}

void Scene::runFrame(float realSeconds) {
  // What was made since the last frame starts before the clock moves on.
  runStarts();
  gameClock.beginFrame(realSeconds);
  while (gameClock.beginStep()) runPhysicsStep();
  run(&System::handlePointers);
  run(updates_);
  resume(Wait::Until::Time);
  run(&System::afterUpdate);
  run(lateUpdates_);
  runDestructions();
  resume(Wait::Until::EndOfFrame);
  // What those routines destroyed must not be drawn, nor take another step.
  runDestructions();
  run(&System::endFrame);
}

void Scene::runFor(float realSeconds) {
  const int frames = roundToInt(realSeconds / Clock::kDefaultFixedStep);
  for (int i = 0; i < frames; ++i) runFrame(Clock::kDefaultFixedStep);
}

void Scene::runPhysicsStep() {
  ++stepCount_;
  run(&System::beforeStep);
  run(fixedUpdates_);
  run(&System::solveStep);
  run(&System::reportContacts);
}

void Scene::run(void (System::*phase)()) {
  // By index, because a phase may be the first to use another system.
  for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*phase)();
  runStarts();
}

void Scene::run(StepList& step) {
  if (sideBySide_) {
    step.run(sideBySide_);
  } else {
    step.run(oneAfterAnother);
  }
  runStarts();
}

void Scene::resume(Wait::Until until) {
  routines_.resume(until);
  runStarts();
}

void Scene::schedule(Component& component) {
  if (!component.started_) {
    pendingStarts_.emplace_back(component);
    return;
  }
  for (StepList* step : {&fixedUpdates_, &updates_, &lateUpdates_}) step->add(component);
}

void Scene::runStarts() {
  // A `start` may create more components. They land in a fresh queue, and the loop goes on until
  // that stays empty.
  while (!pendingStarts_.empty()) {
    auto batch = std::exchange(pendingStarts_, {});
    std::stable_partition(batch.begin(), batch.end(),
                          [](const Ref<Component>& next) { return next && next->startsEarly(); });
    for (const Ref<Component>& component : batch) {
      // One that is no longer running is dropped with `started_` still false, so it can be
      // scheduled again. The exchange lets a component that was queued twice start only once.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      schedule(*component);
      guarded(*component, [&] { component->start(); });
    }
  }
}

void Scene::runDestructions() {
  // An entry that falls due stays on the list this time, because `destroy` only queues and its
  // object still exists here. A later call removes it.
  std::erase_if(delayedDestructions_, [](const DelayedDestruction& delayed) {
    if (delayed.time <= now()) destroy(delayed.object);
    return !delayed.object;
  });
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Taking the queues out lets a goodbye destroy further things: they form the next round of the
    // loop. The tests below skip entries whose target is already gone.
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});
    // All say goodbye before any is removed, so that each still finds the others.
    for (const auto& component : components) {
      if (component) component->shutDown();
    }
    for (const auto& object : objects) {
      if (object) object->shutDown();
    }
    for (const auto& component : components) {
      if (component) component->object().remove(*component);
    }
    for (const auto& object : objects) {
      if (object) object->removeFromScene();
    }
  }
  runStarts();
}

void destroy(Object* object) {
  if (object && object->exists()) object->scene().doomedObjects_.emplace_back(object);
}

void destroy(Component* component) {
  if (component && component->exists()) component->scene().doomedComponents_.emplace_back(component);
}

void destroyAfter(Object& object, float delay) {
  object.scene().delayedDestructions_.push_back({object, now() + delay});
}

}  // namespace tussle
