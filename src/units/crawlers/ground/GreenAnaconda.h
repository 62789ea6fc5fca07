#pragma once

#include "units/framework/families/Crawler.h"

namespace tussle {

class ClawHook;

/// Its head drags its limp body along. It coils, strikes, and wraps itself round whatever its jaws hold.
class GreenAnaconda final : public Crawler {
public:
  enum class Fight { Enter = 1, Approach, Coil, Lunge, Wrap = 1000, Pause };

  GreenAnaconda();
  void link(Rig& rig) override;

private:
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;
  void fight() override;

  void coil();
  void strike();
  void wrap();

  Ref<Animator> bodyAnimator;
  Ref<Animator> jawAnimator;
  Ref<ClawHook> jawBite;
  /// Of the spine, as it coils and wraps.
  DriveProfile wrapDrives_;
};

}  // namespace tussle
