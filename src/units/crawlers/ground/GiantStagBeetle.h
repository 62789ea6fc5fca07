#pragma once

#include <array>

#include "units/framework/families/Crawler.h"

namespace tussle {

class ClawHook;

/// Runs into its enemy swinging its antlers at the height of the target, and what the antlers grab it shakes, if it is
/// heavy or tough, or else crunches after a while.
class GiantStagBeetle final : public Crawler {
public:
  enum class Fight { Enter = 1, Approach, Swing, Shake = 1000, Crunch, AfterCrunch };

  GiantStagBeetle();
  void link(Rig& rig) override;
  void onDeath() override;

private:
  /// Of the antlers: one set is out at a time.
  enum class Blades { Normal, Grab, Crunch };

  void fight() override;
  void calmDown() override { restoreAntlerColliders(kRestoreTime); }

  void swingAntlers();
  void grab();
  void crunch();
  void setColliders(Blades blades);
  void restoreAntlerColliders(float waitTime);

  static constexpr float kRestoreTime = 1;

  Ref<Animator> antlersAnimator;
  Ref<Animator> assAnimator;
  Ref<ClawHook> jawBite;
  /// A pair for each of `Blades`.
  std::array<std::array<Ref<Object>, 2>, 3> colliders_;
  Sound crunchSound = sound("crunch");
};

}  // namespace tussle
