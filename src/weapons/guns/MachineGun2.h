#pragma once

#include "weapons/mounted/Turret.h"

namespace tussle {

class Animator;
class GunShotOnEnable;

/// The mounted machine gun. It rises on its mast when it sees an enemy, and its barrels spin and fire while they point
/// at it.
class MachineGun2 final : public Turret {
public:
  MachineGun2();
  static void build(Object& root);

private:
  void activateExtra() override;
  void deactivateExtra() override;
  void wake() override;
  void sleep() override;
  void fire() override;
  void ceaseFire() override;

  Ref<Animator> gunAnimator_;
  Ref<Animator> noozlesAnimator_;
  Ref<GunShotOnEnable> gunShotOnEnable_;
};

}  // namespace tussle
