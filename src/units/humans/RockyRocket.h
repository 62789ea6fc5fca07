#pragma once

#include "units/humans/Marksman.h"

namespace tussle {

class RocketsBackpack;

/// A rocket trooper with two launch tubes on his back. From 40 m he sends a pair of homing rockets at his enemy every
/// 6 s, backs away still shooting from one within 16 m, and faster from one within 9 m.
class RockyRocket final : public Marksman {
public:
  RockyRocket();

  void link(Rig& rig) override;

private:
  void fire(Object& target) override;

  Ref<RocketsBackpack> rocketsBackpack_;
};

}  // namespace tussle
