/*
 * Stores bodies with their numbers and keeps the next free one.
 */
#include "units/framework/body/RigidBodyMap.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"

namespace tussle {

void RigidBodyMap::add(RigidBody* rigidBody, int index) {
  if (!rigidBody || !rigidBody->exists()) return;
  bodies_.add(rigidBody, index);
  // Adding number 5 makes the next one 6, and adding 2 afterwards does not lower it again.
  nextIndex_ = std::max(nextIndex_, index + 1);
}

int RigidBodyMap::getIndex(RigidBody& rigidBody) const {
  return bodies_.getByKey(rigidBody);
}

RigidBody* RigidBodyMap::getRigidBody(int index) const {
  return bodies_.getByValue(index).get();
}

}  // namespace tussle
