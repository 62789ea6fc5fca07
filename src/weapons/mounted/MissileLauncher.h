#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"
#include "weapons/common/Shooter.h"

namespace tussle {

class IAnimal;
class ParticleSystem;

/// Twin missile guns on a unit's back. Asked to shoot, it raises one gun, turns it onto the target, fires one missile
/// and lowers the gun again; the next shot, from the other side, may come 2 s after the last.
class MissileLauncher final : public Component, public AnimDamageOverride {
public:
  /// One gun: a base that turns about its up axis, the gun on it that turns onto the target, and the point at its
  /// muzzle that missiles leave from along its forward axis.
  struct Gun {
    Ref<Object> turner;
    Ref<Object> gun;
    Ref<Object> muzzle;
  };

  /// The right gun, then the left.
  std::array<Gun, 2> guns;
  Ref<IAnimal> animalScript;
  float damageMultiplier = 1;

  /// Does nothing until 2 s after the last shot.
  void shoot(Object& target);
  /// The unit's multiplier is set, not multiplied: the missiles take it when they are fired.
  void applyDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }
  /// How many missiles it has fired.
  int shots() const { return shots_; }

private:
  enum class Motion { Resting, Aiming, Hiding };

  struct Side {
    Motion motion = Motion::Resting;
    Quat turnerRest;
    Quat gunRest;
    Ref<ParticleSystem> flash;
  };

  void start() override;
  void fixedUpdate() override;

  void shootFrom(int side);
  void fire(int side);
  void aim(int side);
  void hide(int side);

  std::array<Side, 2> sides_;
  Ref<Object> target_;
  bool shootFromLeft_ = false;
  Cooldown nextShot_;
  int shots_ = 0;
};

}  // namespace tussle
