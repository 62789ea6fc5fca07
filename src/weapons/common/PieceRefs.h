#pragma once

#include "engine/scene/Object.h"

// Each sits beside a collider, and leads a ray or a blast that touches it to the whole of which it is a piece.
namespace tussle {

class IAttachedWeapon;

struct BuildingBlockRef final : Component {
  /// The block's root.
  Ref<Object> buildingBlock;
};

struct WeaponRef final : Component {
  /// The root of a stand-alone weapon.
  Ref<Object> weapon;
};

struct AttachedWeaponRef final : Component {
  Ref<IAttachedWeapon> weapon;
};

}  // namespace tussle
