#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace tussle {

/// A node of the scene: a name, a place, children and components.
/// Make one with `Scene::createObject`, `addChild` or `instantiate`; its parent owns it.
class Object final : public Entity {
public:
  ~Object() override;

  std::string name;
  std::string tag;
  /// Part of the fixed world.
  bool isStatic = false;

  Scene& scene() const { return scene_; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  // Activity

  bool isActive() const { return active_; }
  bool isActiveInHierarchy() const { return activeInHierarchy_; }
  /// Wakes, enables or disables the components below at once, parents first.
  void setActive(bool active);

  // Hierarchy

  /// Null at the top of the scene.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// In a stable order. Copy the list before re-parenting from it or adding to it.
  std::span<Object* const> children() const { return children_; }
  Object& addChild(std::string childName, const Pose& local = {});
  /// Keeps the world pose and scale, and makes the object the last child. Null moves it to the top of the scene.
  void setParent(Object* newParent);
  /// Also true of the object itself.
  bool isUnder(const Object& ancestor) const;
  Object* findChild(std::string_view childName) const;
  /// Depth first.
  Object* findDescendant(std::string_view descendantName) const;
  /// The names from the top of the scene down, for messages.
  std::string path() const;

  // Components. `T` may be a base class or an interface.

  /// On an active object the component wakes at once: build on an inactive one to link it first.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* find() const;
  /// As `find`, but throws `MissingReference` when there is none.
  template <class T>
  T& get() const;
  template <class T>
  std::vector<T*> findAll() const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* findInParents() const;
  /// On this object or under it, depth first, active or not.
  template <class T>
  T* findInChildren() const;
  template <class T>
  std::vector<T*> findAllInChildren() const;
  /// Calls `callback(T&)` on each component that is a `T`, enabled or not, as a guarded callback.
  template <class T, class Callback>
  void notify(Callback&& callback) const;
  /// Changes whenever a component is added or removed, for those that cache a search.
  unsigned componentsVersion() const { return componentsVersion_; }

  // Place, relative to the parent

  Vec3 localPosition() const { return local().position; }
  Quat localRotation() const { return local().rotation; }
  Vec3 localEulerAngles() const { return toEuler(localRotation()); }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& position) { setLocalPose({position, localRotation()}); }
  /// Stored as given; (0, 0, 0, 0) acts as the identity.
  void setLocalRotation(const Quat& rotation) { setLocalPose({localPosition(), rotation}); }
  void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalPose(const Pose& pose);
  void setLocalScale(const Vec3& scale);
  void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

  // Place, in the world

  const Pose& pose() const {
    if (std::atomic_ref(worldIsStale_).load(std::memory_order_acquire)) refreshWorld();
    return world_;
  }
  Vec3 position() const { return pose().position; }
  Quat rotation() const { return pose().rotation; }
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  /// The product of the local scales, axis by axis.
  const Vec3& scale() const { return worldScale_; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void setPosition(const Vec3& position);
  void setRotation(const Quat& rotation);
  void setEulerAngles(const Vec3& degrees) { setRotation(fromEuler(degrees)); }
  void setPose(const Pose& pose);
  void lookAt(const Vec3& point) { setRotation(lookRotation(point - position())); }

  /// Points take the scale; directions do not.
  Vec3 toWorldPoint(const Vec3& local) const { return pose() * (local * worldScale_); }
  Vec3 toLocalPoint(const Vec3& world) const;
  Vec3 toWorldDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 toLocalDirection(const Vec3& world) const { return glm::conjugate(rotation()) * world; }

  // Simulation

  /// A simulated object moves in world space: the simulation of its ancestors leaves it where it is, though a script
  /// that moves an ancestor still takes it along.
  void setSimulated(bool simulated);
  bool isSimulated() const { return simulated_; }
  /// Whether a move of it, or of anything under it, tells anyone or meets the simulation. Moves of objects that are not
  /// may be made on several threads, of different objects, at once.
  bool isWatched() const { return watchers_ > 0; }
  /// The result of a physics step. Watchers are not told.
  void setSimulatedPose(const Pose& pose);
  /// Where to draw it: between the last two physics steps when the simulation moves it or an ancestor.
  Pose drawPose() const;

  /// While one lives, work on several threads may read the place of any object that none of them moves.
  class ReadSideBySide {
  public:
    ReadSideBySide();
    ~ReadSideBySide();
    ReadSideBySide(const ReadSideBySide&) = delete;
    ReadSideBySide& operator=(const ReadSideBySide&) = delete;
  };

private:
  friend class Component;
  friend class Scene;
  friend struct Prefab;

  Object(Scene& scene, Object* parent, std::string objectName);

  Component& adopt(std::unique_ptr<Component> component);
  template <class T>
  static T* as(Component& component);
  template <class T>
  void collect(std::vector<T*>& found, bool withChildren) const;

  void refreshActivity();
  void markActivity();
  void syncComponents();

  const Pose& local() const {
    if (simulated_) deriveLocal();
    return local_;
  }
  void deriveLocal() const;
  void refreshWorld() const;
  void markWorldStale();
  void refreshScale();
  void beginScriptedChange() const;
  void endScriptedChange(ObjectChange change);
  void followParent();
  void tellWatchers(ObjectChange change);
  void addWatchers(int count);

  void shutDown();
  void markDestroyed();
  void remove(Component& component);
  void removeFromScene();
  void keepReadable(std::unique_ptr<Entity> remains);

  Scene& scene_;
  /// Top-level objects hang under the scene's hidden root, which alone has no parent.
  Object* parent_;

  /// One of the two follows from the other: the local pose when simulated, else the world pose.
  mutable Pose local_;
  mutable Pose world_;
  Vec3 localScale_{1};
  Vec3 worldScale_{1};
  mutable bool worldIsStale_ = true;
  bool simulated_ = false;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool isInstance_ = false;
  /// Watching components and simulated objects, here and below. Without any, a move is only a flag.
  int watchers_ = 0;
  int layer_ = 0;
  unsigned componentsVersion_ = 0;
  Pose poseBeforeStep_;
  long simulatedInStep_ = -1;

  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  /// Destroyed parts of this tree that something still refers to.
  std::vector<std::unique_ptr<Entity>> remains_;
};

template <class T>
T* Object::as(Component& component) {
  if constexpr (std::is_final_v<T>) {
    // The game is one binary, so a class has one type_info, and comparing addresses beats a cast many times over.
    return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

template <class T>
T* Object::find() const {
  for (const auto& component : components_) {
    if (T* match = as<T>(*component)) return match;
  }
  return nullptr;
}

template <class T>
T& Object::get() const {
  T* match = find<T>();
  if (!match) MissingReference::raise(typeid(T));
  return *match;
}

template <class T>
T* Object::findInParents() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (T* match = object->find<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Object::findInChildren() const {
  T* match = find<T>();
  for (auto child = children_.begin(); !match && child != children_.end(); ++child)
    match = (*child)->findInChildren<T>();
  return match;
}

template <class T>
void Object::collect(std::vector<T*>& found, bool withChildren) const {
  for (const auto& component : components_) {
    if (T* match = as<T>(*component)) found.push_back(match);
  }
  if (!withChildren) return;
  for (const Object* child : children_) child->collect(found, true);
}

template <class T>
std::vector<T*> Object::findAll() const {
  std::vector<T*> found;
  collect(found, false);
  return found;
}

template <class T>
std::vector<T*> Object::findAllInChildren() const {
  std::vector<T*> found;
  collect(found, true);
  return found;
}

template <class T, class Callback>
void Object::notify(Callback&& callback) const {
  // By index, because a callback may add components.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    if (T* match = as<T>(*components_[i])) guarded(*components_[i], [&] { callback(*match); });
  }
}

}  // namespace tussle
