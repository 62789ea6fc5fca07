#pragma once

#include <memory>

#include "units/framework/core/IAnimal.h"

namespace tussle::lab {

/// The enemies' blows that reach a unit, its hit zones or its armour. A sword blow is one blade's swing: whatever the
/// blade touches of the unit within the 0.3 s in which it cannot cut twice. A spear blow is a thrown spear that sticks
/// in the unit or bounces off its armour.
struct Blows {
  int swords = 0;
  int spears = 0;
  /// Of those, the blows that reached the unit itself and not only its armour.
  int swordWounds = 0;
  int spearWounds = 0;

  int landed() const { return swords + spears; }
  int wounding() const { return swordWounds + spearWounds; }
  /// 1 for a unit without armour.
  float woundingShare() const { return landed() > 0 ? static_cast<float>(wounding()) / landed() : 0; }
};

/// Counts the blows at `unit` from now on. Call `step` after each step of the battle.
class BlowCounter {
public:
  explicit BlowCounter(IAnimal& unit);

  void step();
  const Blows& blows() const;

  struct Tally;

private:
  std::shared_ptr<Tally> tally_;
};

}  // namespace tussle::lab
