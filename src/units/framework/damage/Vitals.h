#pragma once

#include "units/framework/damage/BloodType.h"

namespace tussle {

/// A unit type's health, and how it dies.
struct Vitals {
  float health = 0;
  /// The angular drag that the main body and the chest get once the corpse has settled; 0 leaves it.
  float deathDrag = 0;
  BloodType blood = BloodType::RED_BLOOD;
};

}  // namespace tussle
