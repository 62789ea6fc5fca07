#pragma once

#include <string_view>

#include "engine/core/Bounds.h"

#include "weapons/mounted/MountedPart.h"

namespace tussle {

/// A shield or a platform: it is only in the way, of shots and of bodies, and other parts can be mounted on it.
class AnimalArmor final : public MountedPart {
public:
  /// The box round the model is solid.
  static void build(Object& root, std::string_view model);
  /// `solid` is, and the model is dressed within it.
  static void build(Object& root, std::string_view model, const Bounds& solid);

  float getDamageMultiplier() const override { return 1; }
};

}  // namespace tussle
