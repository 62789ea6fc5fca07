/*
 * Collects the damage sources below its object on waking and passes multipliers on to them.
 */
#include "units/framework/damage/DamageOverride.h"

#include "engine/scene/Object.h"

namespace tussle {

void DamageOverride::awake() {
  const auto sources = object().findAllInChildren<AnimDamageOverride>();
  sources_.assign(sources.begin(), sources.end());
}

void DamageOverride::applyDamageMultiplier(float multiplier) {
  for (const auto& source : sources_) {
    // A source may have been destroyed since `awake`. Multipliers compound in the sources: 2 and
    // then 3 make 6.
    if (source) source->applyDamageMultiplier(multiplier);
  }
}

}  // namespace tussle
