#pragma once

#include "units/framework/families/Crawler.h"

namespace tussle {

class ClawHook;

/// The giant snake. It rears its head high, strikes down on its enemy, and jerks what its jaws hold from side to side.
/// Its body stays soft throughout, and never coils.
class Titanoboa final : public Crawler {
public:
  enum class Fight { Enter = 1, Approach, Rear, Lunge, Shake = 1000, Pause };

  Titanoboa();
  void link(Rig& rig) override;

private:
  void fight() override;

  void rear();
  void attackInit(float crossPhade);

  Ref<RigidBody> neckBone;
  Ref<Object> pullPosition;
  Ref<Animator> jawAnimator;
  Ref<ClawHook> jawBite;
};

}  // namespace tussle
