// An object's hierarchy, activity and end. Its place is in ObjectPlace.cpp.
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tussle {

Object::Object(Scene& scene, Object* parent, std::string objectName)
    : name(std::move(objectName)), scene_(scene), parent_(parent) {
  // The root has no parent and keeps the defaults: active, with a scale of 1.
  if (!parent) return;
  activeInHierarchy_ = parent->activeInHierarchy_;
  worldScale_ = parent->worldScale_;
}

Object::~Object() {
  // The raw pointers in children_ own their objects, so a child must leave the list before
  // anything else deletes it.
  for (Object* child : children_) delete child;
}

void Object::setLayer(int layer) {
  if (std::exchange(layer_, layer) == layer) return;
  for (const auto& component : components_) {
    if (component->watching_) component->onObjectChanged(ObjectChange::Layer);
  }
}

void Object::setActive(bool active) {
  active_ = active;
  refreshActivity();
}

void Object::refreshActivity() {
  // Switching on an object under an inactive parent changes only active_; its components hear of
  // it when the parent goes on.
  if (!exists() || activeInHierarchy_ == (active_ && parent_->activeInHierarchy_)) return;
  // The flags of the whole tree are right before the first callback looks at them.
  markActivity();
  syncComponents();
}

void Object::markActivity() {
  activeInHierarchy_ = active_ && parent_->activeInHierarchy_;
  if (!activeInHierarchy_) {
    // Routines end here and not in onDisable, because a component that is merely disabled keeps
    // its own.
    for (const auto& component : components_) component->stopRoutines();
  }
  for (Object* child : children_) {
    // A child that is switched off itself is inactive either way, so the flags below it are right
    // already.
    if (child->active_) child->markActivity();
  }
}

void Object::syncComponents() {
  // Callbacks may add components and move children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->syncWithObject();
  for (Object* child : std::vector(children_)) {
    if (child->active_) child->syncComponents();
  }
}

Object& Object::addChild(std::string childName, const Pose& local) {
  Object& child = *children_.emplace_back(new Object(scene_, this, std::move(childName)));
  // Written directly: a new object has a stale world pose and no watchers, so there is nobody to
  // tell.
  child.local_ = local;
  return child;
}

bool Object::isUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Object* Object::findChild(std::string_view childName) const {
  const auto child = std::ranges::find(children_, childName, &Object::name);
  return child == children_.end() ? nullptr : *child;
}

Object* Object::findDescendant(std::string_view descendantName) const {
  for (Object* child : children_) {
    if (child->name == descendantName) return child;
    // Goes down before trying the next sibling, so a match deep under the first child beats the
    // second child itself.
    if (Object* match = child->findDescendant(descendantName)) return match;
  }
  return nullptr;
}

std::string Object::path() const {
  // The hidden root is left out, because parent() gives null below it: "arm" under a top-level
  // "body" reads "body/arm".
  return parent() ? parent()->path() + "/" + name : name;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
  // Refers to the component on the heap, so it stays valid when awake adds more and components_
  // grows.
  Component& added = *components_.emplace_back(std::move(component));
  ++componentsVersion_;
  // Must come before the sync, whose callbacks reach the object through it.
  added.object_ = this;
  added.syncWithObject();
  return added;
}

void Object::shutDown() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->shutDown();
  for (Object* child : std::vector(children_)) child->shutDown();
}

// Components that are already shut down return at once. The state changes only after that loop, so
// a late onDestroy still finds this object undestroyed.
void Object::markDestroyed() {
  // Catches components that an `onDestroy` added on the way.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->shutDown();
  life_->state = State::Destroyed;
  activeInHierarchy_ = false;
  for (const auto& component : components_) component->life_->state = State::Destroyed;
  for (Object* child : children_) child->markDestroyed();
}

void Object::remove(Component& component) {
  component.life_->state = State::Destroyed;
  const auto slot = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  // Moved out before the erase, which would otherwise delete a component that something may still
  // refer to. The component must belong to this object, since the search result is used unchecked.
  std::unique_ptr<Entity> remains = std::move(*slot);
  components_.erase(slot);
  ++componentsVersion_;
  keepReadable(std::move(remains));
}

void Object::removeFromScene() {
  markDestroyed();
  Object* instance = parent_;
  while (instance && !instance->isInstance_) instance = instance->parent_;

  // It keeps its last place, for those that still read it.
  local_ = pose();
  // Without a parent the local values count as world values, so both are copied before parent_ is
  // cleared.
  localScale_ = worldScale_;
  // Has to run while the link still stands, because the ancestors' counts include the watchers of
  // this tree.
  parent_->addWatchers(-watchers_);
  // Leaves the old parent's list as well, so that its destructor does not delete this object a
  // second time.
  std::erase(std::exchange(parent_, nullptr)->children_, this);

  // From here on the object owns itself through this pointer: it passes to the nearest enclosing
  // instance, or is deleted on return when there is none or it is an instance itself.
  std::unique_ptr<Entity> remains(this);
  if (instance && !isInstance_) instance->keepReadable(std::move(remains));
}

void Object::keepReadable(std::unique_ptr<Entity> remains) {
  // A removed Object stays here until this one is deleted, even if unreferenced, since the test
  // below asks only the entity itself and not the parts it owns.
  remains_.push_back(std::move(remains));
  // A bitten body gains and loses a joint with every bite: drop what nothing can read any more.
  std::erase_if(remains_,
                [](const auto& entity) { return !entity->isReferenced() && typeid(*entity.get()) != typeid(Object); });
}

}  // namespace tussle
