#pragma once

#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// The units that are pulled along the ground by one body, the head body, which is their `mainRigidBody`. They never
/// count as tipped over: each rights itself by forces of its own. An override of `link` calls this one's.
class Snakes : public RagdollAnimal {
public:
  void link(Rig& rig) override;

protected:
  explicit Snakes(const UnitTraits& traits);

  // Each acts for this physics step.

  void balancing(const Balancing& values) { keepLevel(*mainRigidBody, values); }
  /// Towards the effective motion target.
  void direction(const Steering& values) { steerTowards(*mainRigidBody, motionTargetEffective->position(), values); }
  void applyMotionForces(const RunDrive& values) { driveAlong(*mainRigidBody, forwardDirection(), values); }

  bool isUprightWithin(const Tilt& tilt) const { return isStable(*mainRigidBody, tilt); }

  /// Nothing restores it after a fall, unless the type does.
  Ref<JointStrengthControl> jointStrengthControl;
};

}  // namespace tussle
