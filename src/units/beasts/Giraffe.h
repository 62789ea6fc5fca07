#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// Walks in on its enemy kicking with its front legs, and swings its head at one that is tall.
class Giraffe final : public Dinosaur {
public:
  Giraffe();

  void link(Rig& rig) override;

private:
  enum class Fight { Enter = 1, Approach, Attack };

  void processFightState() override;
  void attackInit(float crossPhade);
  void swingHead();

  Cooldown nextHeadHit_;
};

// Its companions are the shared components, with the values of its traits, its drives and its creature file.
using GiraffeDamageProcessor = RagdollDamageProcessor;
using GiraffeInfo = IAnimalInfo;
using GiraffeAudio = IAnimalAudio;
using GiraffeJointStrengthControl = JointStrengthControl;

}  // namespace tussle
