#pragma once

#include <string_view>

#include "units/framework/weapons/DetachableWeapon.h"
#include "weapons/common/KnockBack.h"
#include "weapons/common/Shooter.h"
#include "weapons/common/Throw.h"

namespace tussle {

class Animator;
class RigidBody;

/// Who draws a bow or spans a crossbow.
struct Archer {
  Ref<IAnimal> animal;
  /// Takes the recoil.
  Ref<RigidBody> upperBody;
  /// Its z is the direction of the shot: the recoil pushes back along it.
  Ref<Object> palmRAngleTarget;
  /// Where the projectile leaves, along its z.
  Ref<Object> arrowPositionRef;
  /// Plays the draw; may be empty.
  Ref<Animator> armsAnimator;
};

/// A weapon that a soldier draws and looses at an enemy some moments later: the bow and its arrows, the crossbow and
/// its bursting bolts. The release goes where the target stands then, or where it was last seen if it has gone; a
/// soldier that has died has dropped the weapon, and nothing leaves it.
class Bow : public DetachableWeapon {
public:
  struct Kind {
    Throw shot;
    std::string_view armsState;
    std::string_view releaseSound;
    /// Newtons on the upper body, back along the aim, for `kRecoilTime`.
    float recoil = 30;
    /// Sends the projectile off; the damage is the bow's, times its multiplier.
    void (*fire)(const Shooter& shooter, const Pose& pose, const Launch& launch, float damageMultiplier);
  };

  static constexpr float kRecoilTime = 0.2f;

  /// The kind must outlive it.
  Bow(const Kind& kind, Archer archer) : kind_(kind), archer_(std::move(archer)) {}

  /// The editor's multiplier: a second setting replaces the first.
  float damageMultiplier = 1;

  /// Draws at the target, and looses after the kind's wind-up.
  void shoot(Object& target);
  /// Drops a shot that has not been loosed.
  void cancelShot();
  bool isDrawn() const { return drawn_; }

private:
  void fixedUpdate() override;
  void release();

  const Kind& kind_;
  Archer archer_;
  Ref<Object> target_;
  Vec3 lastSeen_{0};
  bool drawn_ = false;
  Shove recoil_;
};

/// The archer's long bow, whose arrows stick in what they hit.
extern const Bow::Kind kLongbow;
/// The crossbow, whose bolts burst over the enemy.
extern const Bow::Kind kCrossbow;

}  // namespace tussle
