#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

/// For a component whose damage follows the editor's damage multiplier.
class AnimDamageOverride {
public:
  virtual ~AnimDamageOverride() = default;
  virtual void applyDamageMultiplier(float multiplier) = 0;
};

/// Hands a unit's damage multiplier to every `AnimDamageOverride` of its template: bodies that ram, bites, blades and
/// guns. Parts that are attached later have a multiplier of their own.
class DamageOverride final : public Component {
public:
  void applyDamageMultiplier(float multiplier);

private:
  void awake() override;

  std::vector<Ref<AnimDamageOverride>> sources_;
};

}  // namespace tussle
