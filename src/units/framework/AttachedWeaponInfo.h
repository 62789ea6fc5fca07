#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// How one part hangs on a unit: all that a map needs to attach it again.
struct AttachedWeaponInfo {
  int weaponPrefabIndex = 0;
  float scale = 1;
  float damageMultiplier = 1;
  /// Relative to the parent body.
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  /// In the unit's `RigidBodyMap`.
  int parentRigidBodyIndex = 0;
};

}  // namespace tussle
