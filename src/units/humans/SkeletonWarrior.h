#pragma once

#include <array>

#include "content/sounds/Sounds.h"
#include "units/framework/core/Timing.h"
#include "units/framework/families/Humans.h"

namespace tussle {

class ConfigurableJoint;
class DamageTaker;

/// A risen warrior of bare bones. He runs at his enemy with slack arms, and close up on its floor stiffens them and
/// hacks with one of four sword strokes at a random pace. A leg or the left arm that is knocked off is no longer aimed
/// at nor hurt, and at death he falls apart.
class SkeletonWarrior final : public Humans {
public:
  enum class Fight { Enter = 1, Close };

  SkeletonWarrior();

  void link(Rig& rig) override;

private:
  /// A limb that a blow can knock off: the joint whose loss marks it, the joint that goes with it, and what of it is
  /// aimed at and hurt.
  struct Limb {
    Ref<ConfigurableJoint> joint;
    Ref<ConfigurableJoint> lowerJoint;
    Ref<Object> aimPoint;
    std::array<Ref<DamageTaker>, 2> zones;
  };

  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  /// Runs at the pace of a charge with the arms as they are.
  void attackInit(float runSpeed);
  void processFightState() override;
  void hack();
  void extraFixedUpdateProcessing() override;
  void checkLimbs();
  void onDeath() override;
  void scatterBones();

  Ref<Rig> rig_;
  std::array<Limb, 3> limbs_;
  Cooldown nextLimbCheck_;
  Cooldown nextStrike_;
  Sound dieSound_ = sound("skeletonWarrior_death");
};

}  // namespace tussle
