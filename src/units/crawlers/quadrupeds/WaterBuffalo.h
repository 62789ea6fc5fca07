#pragma once

#include "units/framework/families/Quadripeds.h"

namespace tussle {

/// Light and cheap: it charges its enemy and tosses its horns.
class WaterBuffalo final : public Quadripeds {
public:
  WaterBuffalo();

  void link(Rig& rig) override;

private:
  QuadripedGait gait() const override;
  void beginCharge() override;
  void headAttack(float distance) override;

  Cooldown nextHeadAttack_;
  /// Of the neck and the head, for as long as it butts.
  DriveProfile buttDrives_;
};

}  // namespace tussle
