#pragma once

#include "weapons/mounted/MountedPart.h"

namespace tussle {

class Animator;
class GunShotOnEnable;

/// The mounted machine gun. It turns its barrels to its own nearest enemy, and fires while they point at it.
class MachineGun2 final : public MountedPart {
public:
  static void build(Object& root);

private:
  enum class State { Idle, Aiming, Shooting };

  void activateExtra() override;
  void deactivateExtra() override;
  void process() override;

  void aimAt(const Vec3& target);
  void moveHandlesToInitPosition();
  void turnHandles(float pitch, float yaw);

  Ref<Animator> gunAnimator_;
  Ref<Animator> noozlesAnimator_;
  /// The joint that pitches, and on it the one that yaws and whose z is the barrels'.
  Ref<Object> handle2_;
  Ref<Object> handle3_;
  Ref<GunShotOnEnable> gunShotOnEnable_;
  State state_ = State::Idle;
  /// Degrees from rest.
  float pitch_ = 0;
  float yaw_ = 0;
};

}  // namespace tussle
