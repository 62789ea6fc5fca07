#pragma once

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

class SharpDamageInflicterMaster;

/// The base of all that walk on two legs like a man. The main body is the lower spine, and the chest the upper.
class Humans : public BalancedAnimal {
public:
  void link(Rig& rig) override;

protected:
  explicit Humans(const UnitTraits& traits);

  Ref<JointStrengthControl> jointStrengthControl;

  /// To the creature's `attack` profile, and its groups' normal rows back; nothing without one. Both also act on a unit
  /// that lies limp.
  void setJointAttackStrength();
  void setJointNormalStrength();
  void calmDown() override;

  /// As `trackEnemyOrLeave`, but `distanceToTarget` counts the height too.
  bool trackEnemyInSpaceOrLeave();
  /// Makes a trigger of the template the edge of a blade that `hand` swings.
  SharpDamageInflicterMaster& addBlade(Object& edge, RigidBody& hand, float damage);

private:
  DriveProfile attackDrives_;
};

}  // namespace tussle
