#pragma once

#include "units/framework/families/Mammals.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

/// Runs at its enemy with its jaws open and its head raised or lowered to the enemy's height. Whatever it bites it
/// holds on to, braced on its hind legs, its front legs limp, shaking its head until the bite lets go.
class PolarBear final : public Mammals {
public:
  enum class Fight { Enter = 1, Charge, Bite = 10 };

  PolarBear();

  void link(Rig& rig) override;
  /// Towards the marker ahead of its chest.
  Vec3 forwardDirection() const override;
  /// The head's attack for a target `rise` metres above the enemy searcher, or below it when negative.
  static std::string_view headAttackFor(float rise);

private:
  void processFightState() override;
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void calmDown() override;
  void enter();
  void biteInit(float crossPhade);

  Ref<ClawHook> jawBite_;
  Ref<Animator> jawAnimator_;
  Ref<Object> torsoMid_;
  DriveProfile biteDrives_;
};

}  // namespace tussle
