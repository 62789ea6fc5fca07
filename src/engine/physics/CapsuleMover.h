#pragma once

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace tussle {

/// Moves its object as an upright capsule that stops at solid colliders and slides along them. It pushes nothing, is
/// not felt by anything, and works while the game is paused.
class CapsuleMover final : public Component {
public:
  float radius = 0.5f;
  /// From tip to tip, around the object's origin.
  float height = 1;
  LayerMask blockedBy = kGroundLayers;

  /// In world axes. True when something was in the way.
  bool move(const Vec3& displacement);
};

}  // namespace tussle
