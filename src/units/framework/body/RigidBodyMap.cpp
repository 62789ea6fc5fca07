#include "units/framework/body/RigidBodyMap.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"

namespace tussle {

void RigidBodyMap::add(RigidBody* rigidBody, int index) {
  if (!rigidBody || !rigidBody->exists()) return;
  bodies_.emplace(index, rigidBody);
  nextIndex_ = std::max(nextIndex_, index + 1);
}

int RigidBodyMap::getIndex(const RigidBody& rigidBody) const {
  for (const auto& [index, body] : bodies_) {
    if (body.get() == &rigidBody) return index;
  }
  return 0;
}

RigidBody* RigidBodyMap::getRigidBody(int index) const {
  const auto entry = bodies_.find(index);
  return entry == bodies_.end() ? nullptr : entry->second.get();
}

}  // namespace tussle
