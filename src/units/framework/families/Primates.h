#pragma once

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// The base of the apes and of what is built like them. The main body is the lower spine, and the chest the upper.
/// An override of `link` calls this one's.
class Primates : public BalancedAnimal {
public:
  void link(Rig& rig) override;

protected:
  explicit Primates(const UnitTraits& traits);

  Ref<JointStrengthControl> jointStrengthControl;
};

}  // namespace tussle
