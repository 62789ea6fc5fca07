#pragma once

#include "weapons/projectiles/StickingProjectile.h"

namespace tussle {

/// Flies straight, without a body, from its origin at its tail. Hard surfaces turn it away as shields do.
class BallistaBolt final : public StickingProjectile {
public:
  BallistaBolt();

  /// A larger bolt is longer, faster and pushes harder. It hangs under its shooter's root.
  static BallistaBolt& fire(const Pose& pose, float scale, const Shooter& shooter, float damage);

private:
  void start() override;
  void fly() override;
  void bounce(const RayHit& hit) override;
  float speed() const;
};

}  // namespace tussle
