#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// How one part is attached to a unit: what a map saves of it.
struct AttachedWeaponInfo {
  int weaponPrefabIndex = 0;
  float scale = 1;
  float damageMultiplier = 1;
  /// Relative to the parent body.
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  /// The parent's number in the unit's `RigidBodyMap`.
  int parentRigidBodyIndex = 0;

  bool operator==(const AttachedWeaponInfo&) const = default;
};

}  // namespace tussle
