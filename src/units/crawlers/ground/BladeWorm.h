#pragma once

#include "units/framework/families/Crawler.h"

namespace tussle {

class ClawHook;

/// The armoured worm. It crawls on stiff rings, rears its front into a coil, throws its jaws at the enemy, and goes
/// limp while it shakes and twists what it holds.
class BladeWorm final : public Crawler {
public:
  enum class Fight { Enter = 1, Approach, Rear, Lunge, Shake = 1000, Pause };

  BladeWorm();
  void link(Rig& rig) override;

private:
  void fight() override;
  /// Stiff while it idles, crawls and rears; limp from the lunge through the hold.
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;
  void attackInit(float crossPhade);

  Ref<RigidBody> neckBone;
  Ref<Animator> tailAnimator;
  Ref<ClawHook> jawBite;
};

}  // namespace tussle
