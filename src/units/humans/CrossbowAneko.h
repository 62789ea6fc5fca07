#pragma once

#include "units/humans/Marksman.h"

namespace tussle {

class Bow;

/// A crossbowwoman whose bolts burst over her enemy. She shoots from 30 m, backs away shooting from an enemy within
/// 15 m, and runs from one within 9 m even when she stands above it.
class CrossbowAneko final : public Marksman {
public:
  CrossbowAneko();

  void link(Rig& rig) override;
  void applyDamageMultiplier(float multiplier) override;

private:
  void fire(Object& target) override;
  void cancelShot() override;

  Ref<Bow> crossbow_;
};

}  // namespace tussle
