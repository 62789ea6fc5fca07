#pragma once

#include "units/crawlers/quadrupeds/Quadripeds.h"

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
};

// Its companions are the shared components, with the values of its traits, its drives and its creature file.
using WaterBuffaloDamageProcessor = RagdollDamageProcessor;
using WaterBuffaloInfo = IAnimalInfo;
using WaterBuffaloAudio = IAnimalAudio;
using WaterBuffaloJointStrengthControl = JointStrengthControl;

}  // namespace tussle
