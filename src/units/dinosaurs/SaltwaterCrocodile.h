#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Runs at its enemy and snaps at it with strikes of the head. Once its jaws hold, it stands and shakes the victim
/// from side to side or, when the bitten part is heavy enough to take hold of, rolls it about its own length.
class SaltwaterCrocodile final : public Dinosaur {
public:
  enum class Fight { Approach = 1, CloseIn, Snap, Hold = 1000 };

  SaltwaterCrocodile();
  void link(Rig& rig) override;

private:
  enum class Shake { None, Choose, Sideways, RollRight, RollLeft };

  void processFightState() override;
  void closeIn(float distance);
  void snap(float distance);
  void hold();
  void bodyShake(bool boneHeavyEnough);
  void shakeSideways();
  void roll(float torque);

  Ref<ClawHook> jawBite_;
  Shake bodyShakeState = Shake::None;
  float timeInBodyShakeState = 0;
};

}  // namespace tussle
