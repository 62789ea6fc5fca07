#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

namespace tussle {

class Collider;
class DamageTaker;
class IAnimal;
class Object;

/// Whom a shot or a blast is from. It keeps its side when the unit has died or gone; an empty one has no friends.
struct Shooter {
  static constexpr int kNoTeam = -1;

  Shooter() = default;
  Shooter(IAnimal& unit);

  Ref<IAnimal> animal;
  /// The unit's root, which never moves and outlives the unit's death.
  Ref<Object> root;
  int team = kNoTeam;

  /// The team, if it has one.
  std::optional<int> side() const { return team == kNoTeam ? std::nullopt : std::optional<int>(team); }
  /// The hit zone on a collider when it is of another team; else null.
  DamageTaker* enemyZone(const Collider& touched) const;
  /// Whether the collider is the unit's own, or on something that hangs under it.
  bool owns(const Collider& touched) const;
  /// The nearest collider along a ray that is not the unit's own: a gun on its back sees past its hide and its gear.
  std::optional<RayHit> raycastPast(const Ray& ray, float maxDistance, LayerMask layers) const;
};

}  // namespace tussle
