#pragma once

#include "weapons/projectiles/StickingProjectile.h"

namespace tussle {

/// A thrown spear: a rigid body whose origin is its point. One that bounced off a shield stays a loose weapon.
class SpearAsProjectile final : public StickingProjectile {
public:
  static constexpr float kDamage = 110;

  SpearAsProjectile();

private:
  void start() override;
  void fly() override;
  void bounce(const RayHit& hit) override;
};

/// The spear's point starts at `pose`, along its z. It never hits its thrower, under whose root it hangs.
SpearAsProjectile& throwSpear(IAnimal& thrower, const Pose& pose, const Vec3& velocity,
                              float damage = SpearAsProjectile::kDamage);

}  // namespace tussle
