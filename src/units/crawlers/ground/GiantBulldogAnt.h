#pragma once

#include "units/framework/families/Crawler.h"

namespace tussle {

class ClawHook;

/// Runs at its enemy with open jaws, springs at it as high as it stands, and shakes what it catches while its gaster
/// shoves it on.
class GiantBulldogAnt final : public Crawler {
public:
  enum class Fight { Enter = 1, Approach, Crouch, Lunge, Shake = 1000 };

  GiantBulldogAnt();
  void link(Rig& rig) override;

private:
  void fight() override;

  void spring();
  void shakeInit();

  Ref<Animator> jawsAnimator;
  Ref<Animator> torsoAnimator;
  Ref<ClawHook> jawBite;
  /// The head's own body, which the lunge throws; the legs drive the chest.
  Ref<RigidBody> actualHeadRigidBody;
  Ref<RigidBody> assRigidBody;
};

}  // namespace tussle
