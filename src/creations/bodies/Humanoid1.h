#pragma once

#include "creations/bodies/LeggedBody.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// A pelvis on two legs. Torso, head and arms are the player's to add.
class Humanoid1 final : public LeggedBody {
public:
  Humanoid1();
};

}  // namespace tussle
