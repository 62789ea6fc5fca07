#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "weapons/common/Shooter.h"

namespace tussle {

class MineExplosion;

/// A crossbow's bursting bolt. It goes off on the first thing it touches once it has flown clear of its shooter, and
/// in the air just short of the point it was aimed at, so that a miss ends too.
class CrossbowBolt final : public Component, public ContactListener {
public:
  /// Hangs under the shooter's root; `flightTime` is the seconds to the point aimed at.
  static CrossbowBolt& fire(const Shooter& shooter, const Pose& pose, const Vec3& velocity, float flightTime,
                            float damageMultiplier);

  void detonate();

private:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  Ref<MineExplosion> explosion_;
  Cooldown arming_;
};

}  // namespace tussle
