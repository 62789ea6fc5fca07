#pragma once

#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class Animator;

/// A missile pod. While its own nearest enemy is within range it opens its lid every 4 to 6 s and lets out one missile,
/// which climbs and then homes on the point of the enemy that was nearest at launch.
///
/// Idle: no enemy. Closing in: the enemy is beyond range. Firing: it is within range, or has not yet left it by the
/// margin.
class MissileLauncher2 final : public MountedPart {
public:
  static void build(Object& root);

private:
  enum class State { Idle, ClosingIn, Firing };

  void process() override;
  void closeIn(float distance);
  void keepFiring(float distance);
  void launchMissile();

  State state_ = State::Idle;
  Cooldown nextShot_;
  Ref<Animator> doorAnimator_;
  Ref<Object> missileRef_;
};

}  // namespace tussle
