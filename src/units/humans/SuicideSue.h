#pragma once

#include "units/framework/families/Humans.h"

namespace tussle {

class ClawHook;
class SuicideSueExplosionPack;

/// A bomber with sticks round her waist and a claw of hooks in each hand. She runs at her enemy, crouches and leaps at
/// it with her arms out; the moment a hook catches hold she goes limp and her fuse starts, and 3 s later she is gone
/// in her own blast.
class SuicideSue final : public Humans {
public:
  enum class Fight { Enter = 1, RunUp, Crouch, WaitForCrouch, Leap, Caught = 100 };

  SuicideSue();

  void link(Rig& rig) override;
  bool isHolding() const;
  /// Lets go of whatever her hooks hold.
  void letGo();

private:
  void processFightState() override;
  void onDeath() override;
  void waitForCrouch();
  void leap();
  void pull(RigidBody& body, float force) const;
  void keepHooksAfterDeath();

  Ref<RigidBody> lowerArm1_;
  Ref<RigidBody> lowerArm2_;
  Ref<ClawHook> hook1_;
  Ref<ClawHook> hook2_;
  Ref<SuicideSueExplosionPack> pack_;
};

}  // namespace tussle
