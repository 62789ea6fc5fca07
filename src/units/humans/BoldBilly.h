#pragma once

#include <array>

#include "units/framework/families/Humans.h"

namespace tussle {

/// Runs up in his fighting stance, closes in at a boxing walk, and throws jabs and power punches; a power punch twists
/// his hips and drives his right fist at the target. While he fights, his arms' weight lies towards his fists.
class BoldBilly final : public Humans {
public:
  BoldBilly();

  void link(Rig& rig) override;

private:
  /// The centre of mass of each arm body, normal and fighting.
  struct ArmWeight {
    Ref<RigidBody> body;
    Ref<Object> normal;
    Ref<Object> fighting;
  };

  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void processFightState() override;
  void charge(const Approach& approach) override;
  void closeIn(const Approach& approach) override;
  void strike() override;

  void setArmsNormalCOG();
  void setArmsFightingCOG();
  void punch();
  void drivePowerPunch();

  std::array<ArmWeight, 4> arms_;
  Ref<Object> rightFist;
  Cooldown timeTillNextPunch_;
};

}  // namespace tussle
