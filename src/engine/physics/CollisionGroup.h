#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace tussle {

/// Put one on a unit's root, in its template. Solid colliders below it don't collide with each other: limbs, parts
/// attached later, and what the unit drops or shoots while that hangs under the root. Triggers meet them all the same.
/// A group further down (a horse under its rider) is a group of its own.
///
/// It also makes big battles fast: the group's jointed bodies are searched, solved and put to sleep as one.
class CollisionGroup final : public Component {
public:
  CollisionGroup();

  /// Of the nearest group on or above an object; 0 when there is none.
  static std::uint32_t idAt(const Object& object);

private:
  std::uint32_t id_;
};

}  // namespace tussle
