#pragma once

#include <span>
#include <string_view>

#include "units/framework/damage/BloodType.h"

namespace tussle {

/// What a body of a corpse weighs. A name that ends in * stands for all that begin so: "tibia*". The first match holds.
struct DeathMass {
  std::string_view body;
  float kilograms = 0;
};

/// A unit type's health, and how it dies.
struct Vitals {
  float health = 0;
  /// Set 1 s after death, so that a corpse is pushed aside. Bodies that are not named keep their mass.
  std::span<const DeathMass> deathMasses;
  /// The angular drag that the main body and the chest then get; 0 leaves it.
  float deathDrag = 0;
  BloodType blood = BloodType::RED_BLOOD;
};

}  // namespace tussle
