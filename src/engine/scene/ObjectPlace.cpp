// An object's place: poses and scales, moved by scripts or by the simulation.
#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace tussle {
namespace {

/// Set only between runs of work on several threads, and so read there without a race.
bool readersSideBySide = false;
std::array<std::mutex, 64> refreshLocks;

/// An axis that is scaled to nothing gives 0.
Vec3 unscaled(const Vec3& v, const Vec3& scale) {
  return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y, scale.z == 0 ? 0 : v.z / scale.z};
}

Pose placeUnder(const Pose& parent, const Vec3& parentScale, const Pose& local) {
  return {parent * (local.position * parentScale), parent.rotation * normalized(local.rotation)};
}

Pose relativeTo(const Object* parent, const Pose& world) {
  if (!parent) return world;
  return {parent->toLocalPoint(world.position), glm::conjugate(parent->rotation()) * normalized(world.rotation)};
}

}  // namespace

void Object::setLocalPose(const Pose& pose) {
  beginScriptedChange();
  local_ = pose;
  endScriptedChange(ObjectChange::Moved);
}

void Object::setLocalScale(const Vec3& scale) {
  if (scale == localScale_) return;
  beginScriptedChange();
  localScale_ = scale;
  refreshScale();
  endScriptedChange(ObjectChange::Scaled);
}

void Object::setPosition(const Vec3& position) {
  setLocalPosition(parent() ? parent_->toLocalPoint(position) : position);
}

void Object::setRotation(const Quat& rotation) {
  setLocalRotation(relativeTo(parent(), {{}, rotation}).rotation);
}

void Object::setPose(const Pose& pose) {
  setLocalPose(relativeTo(parent(), pose));
}

Vec3 Object::toLocalPoint(const Vec3& world) const {
  return unscaled(toLocalDirection(world - position()), worldScale_);
}

void Object::setParent(Object* newParent) {
  Object& target = newParent ? *newParent : *scene_.root_;
  if (&target == parent_ || !exists()) return;
  if (!target.exists() || target.isUnder(*this)) {
    logFault("\"{}\" cannot hang under \"{}\"", path(), target.path());
    return;
  }
  local_ = relativeTo(newParent, pose());
  localScale_ = unscaled(worldScale_, target.worldScale_);

  parent_->addWatchers(-watchers_);
  std::erase(parent_->children_, this);
  parent_ = &target;
  parent_->children_.push_back(this);
  parent_->addWatchers(watchers_);

  tellWatchers(ObjectChange::Reparented);
  refreshActivity();
}

void Object::setSimulated(bool simulated) {
  if (simulated == simulated_) return;
  if (simulated) {
    poseBeforeStep_ = pose();
  } else {
    deriveLocal();
  }
  simulated_ = simulated;
  addWatchers(simulated ? 1 : -1);
}

void Object::setSimulatedPose(const Pose& pose) {
  poseBeforeStep_ = world_;
  simulatedInStep_ = scene_.stepCount();
  world_ = pose;
  for (Object* child : children_) child->markWorldStale();
}

Pose Object::drawPose() const {
  if (simulated_) {
    const bool moving = simulatedInStep_ == scene_.stepCount();
    return moving ? blend(poseBeforeStep_, world_, gameClock.stepFraction()) : world_;
  }
  const Object* carrier = parent_;
  while (carrier && !carrier->simulated_) carrier = carrier->parent_;
  if (!carrier || carrier->simulatedInStep_ != scene_.stepCount()) return pose();
  return placeUnder(parent_->drawPose(), parent_->worldScale_, local_);
}

void Object::deriveLocal() const {
  local_ = relativeTo(parent(), world_);
}

Object::ReadSideBySide::ReadSideBySide() {
  readersSideBySide = true;
}

Object::ReadSideBySide::~ReadSideBySide() {
  readersSideBySide = false;
}

void Object::refreshWorld() const {
  const Pose world =
      parent_ ? placeUnder(parent_->pose(), parent_->worldScale_, local_) : placeUnder({}, Vec3(1), local_);
  const std::atomic_ref stale(worldIsStale_);
  if (!readersSideBySide) {
    world_ = world;
    stale.store(false, std::memory_order_relaxed);
    return;
  }
  // The first reader to come writes it; the parent is up to date before a lock is taken, so that none waits on another.
  const std::scoped_lock lock(refreshLocks[std::hash<const Object*>{}(this) % refreshLocks.size()]);
  if (!stale.load(std::memory_order_relaxed)) return;
  world_ = world;
  stale.store(false, std::memory_order_release);
}

void Object::markWorldStale() {
  // What hangs under a stale object is stale already, and a simulated one is never stale. Moves of two bones of one
  // skeleton on two threads may both mark the bones under them.
  const std::atomic_ref stale(worldIsStale_);
  if (stale.load(std::memory_order_relaxed) || simulated_) return;
  stale.store(true, std::memory_order_relaxed);
  for (Object* child : children_) child->markWorldStale();
}

void Object::refreshScale() {
  worldScale_ = parent_ ? parent_->worldScale_ * localScale_ : localScale_;
  for (Object* child : children_) child->refreshScale();
}

/// Simulated objects note where they are relative to their parents, so that they can follow.
void Object::beginScriptedChange() const {
  if (watchers_ == 0) return;
  if (simulated_) deriveLocal();
  for (const Object* child : children_) child->beginScriptedChange();
}

void Object::endScriptedChange(ObjectChange change) {
  followParent();
  tellWatchers(change);
}

void Object::followParent() {
  if (watchers_ == 0) {
    markWorldStale();
    return;
  }
  worldIsStale_ = true;
  if (simulated_) poseBeforeStep_ = pose();
  for (Object* child : children_) child->followParent();
}

void Object::tellWatchers(ObjectChange change) {
  if (watchers_ == 0) return;
  for (const auto& component : components_) {
    if (component->watching_) component->onObjectChanged(change);
  }
  for (Object* child : children_) child->tellWatchers(change);
}

void Object::addWatchers(int count) {
  for (Object* object = this; object; object = object->parent_) object->watchers_ += count;
}

}  // namespace tussle
