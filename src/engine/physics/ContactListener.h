#pragma once

#include <utility>
#include <vector>

namespace tussle {

class Collider;
class Component;
class Object;

/// A component that also derives from this hears the contacts of the colliders on its object and, if its object has a
/// body, of all that body's colliders. The calls come after the solve, to both sides, also to a disabled component.
class ContactListener {
public:
  /// One of the two colliders is a trigger. Colliders of one body never meet; those of one unit do.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  /// Not called when either collider was switched off or destroyed.
  virtual void onTriggerExit(Collider& /*other*/) {}
  /// Two solid colliders began to touch.
  virtual void onCollisionEnter(Collider& /*other*/) {}

protected:
  ~ContactListener() = default;
};

namespace physics {

/// The listeners on one object, looked up again only when its components change.
class Listeners {
public:
  using Callback = void (ContactListener::*)(Collider&);

  void tell(const Object& object, Callback callback, Collider& other);

private:
  unsigned version_ = 0;
  std::vector<std::pair<Component*, ContactListener*>> found_;
};

}  // namespace physics
}  // namespace tussle
