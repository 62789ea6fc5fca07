#pragma once

#include "weapons/projectiles/StickingProjectile.h"

namespace tussle {

/// A bow's arrow: a light body that flies along its z from its nock, bounces off shields and sticks in the rest. One
/// that has hit nothing after 3 s stops in the air, and is gone a few seconds later.
class Arrow final : public StickingProjectile {
public:
  Arrow();

  /// Hangs under the shooter's root, which it never hits.
  static Arrow& fire(const Shooter& shooter, const Pose& pose, const Vec3& velocity, float damage);

private:
  void start() override;
  void fly() override;
  void bounce(const RayHit& hit) override;
  void freeze();
};

}  // namespace tussle
