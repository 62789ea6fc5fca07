#pragma once

#include "engine/scene/Object.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// On the root of a rock, a tree or a lamp that the player can place.
class LandscapeUnit final : public Component, public PrefabStamp {
public:
  /// The scale that it was placed with.
  float scale = 1;
};

/// Beside each collider of such an item.
struct LandscapePart final : Component {
  /// The item's root.
  Ref<Object> landscapeUnit;
};

}  // namespace tussle
