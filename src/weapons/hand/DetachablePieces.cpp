/*
 * Extends the common drop, which destroys the damaging parts: the bat also loses its sound object,
 * and the pike's arm bodies become light.
 */
#include "weapons/hand/DetachablePieces.h"

#include "engine/physics/RigidBody.h"
#include "units/framework/holds/Grip.h"

namespace tussle {

void BaseballBat::detachExtra() {
  DisarmedOnDrop::detachExtra();
  destroy(baseballBatSound);
}

void Pike::detachExtra() {
  constexpr float kBareArmMass = 0.4f;
  DisarmedOnDrop::detachExtra();
  for (const auto& arm : {upperArmR, lowerArmR}) {
    if (arm) RigidBodyBittenScript::setOwnMass(*arm, kBareArmMass);
  }
}

}  // namespace tussle
