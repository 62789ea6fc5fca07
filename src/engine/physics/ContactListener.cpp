/*
 * Calls one callback on an object's listeners, from a list that it rebuilds only when the object's
 * components version differs from the last one seen.
 */
#include "engine/physics/ContactListener.h"

#include "engine/scene/Object.h"

namespace tussle::physics {

void Listeners::tell(const Object& object, Callback callback, Collider& other) {
  if (std::exchange(version_, object.componentsVersion()) != object.componentsVersion()) {
    found_.clear();
    for (ContactListener* listener : object.findAll<ContactListener>())
      found_.emplace_back(dynamic_cast<Component*>(listener), listener);
  }
  for (const auto& entry : found_) guarded(*entry.first, [&] { (entry.second->*callback)(other); });
}

}  // namespace tussle::physics
