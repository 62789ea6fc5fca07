/*
 * Numbers collision groups by counting up from kNoGroup, so the first ids differ from it, and
 * finds an object's group through its parents.
 */
#include "engine/physics/CollisionGroup.h"

#include "engine/physics/dynamics/Body.h"
#include "engine/scene/Object.h"

namespace tussle {

CollisionGroup::CollisionGroup() {
  static physics::GroupId last = physics::kNoGroup;
  id_ = ++last;
}

std::uint32_t CollisionGroup::idAt(const Object& object) {
  const auto* group = object.findInParents<CollisionGroup>();
  return group ? group->id_ : physics::kNoGroup;
}

}  // namespace tussle
