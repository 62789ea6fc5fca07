#pragma once

#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {

class IBattlefield;
class PrefabsManager;

/// What the editor sets on one unit; the defaults are those of a freshly placed one.
struct UnitSettings {
  int team = 1;
  int aiOverride = AnimalPropsOverride::kHunt;
  float detectionRange = 1000;
  float healthMultiplier = 1;
  float damageMultiplier = 1;
  /// The scale that the unit was created with.
  float scale = 1;
};

/// What every creator does to a new unit, once it is in its place and before any part is attached.
/// Leaves its AI off.
void deployUnit(IAnimal& animal, const UnitSettings& settings, IBattlefield& battlefield, PrefabsManager& prefabs);

/// The settings of a living unit, for saving it.
UnitSettings settingsOf(const IAnimal& animal);

}  // namespace tussle
