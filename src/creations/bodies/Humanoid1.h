#pragma once

#include "creations/bodies/LeggedBody.h"
#include "units/framework/body/BodyPlans.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// A pelvis on two legs. Torso, head and arms are the player's to add.
class Humanoid1 final : public LeggedBody {
public:
  Humanoid1();
};

// Its companions are the shared components, with the values of its traits, its drives and its creature file.
using Humanoid1DamageProcessor = RagdollDamageProcessor;
using Humanoid1Info = IAnimalInfo;
using Humanoid1RigidBodyControl = IAnimalRigidBodyControl;
using Humanoid1JointAngleCopy = PoseCopier;
using Humanoid1DamageOverride = DamageOverride;

}  // namespace tussle
