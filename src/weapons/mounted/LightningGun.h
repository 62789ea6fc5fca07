#pragma once

#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class LightningBolt;
class PointLight;

/// A coil that charges for half a second and then strikes its own nearest enemy along a ray: a fixed hurt, a short
/// push, thunder and a bolt. After a strike it waits 2 to 2.5 s; a charge that finds no enemy on its ray costs nothing.
///
/// Out of range, then in range; charging for 0.5 s from in range once its wait is over.
class LightningGun final : public MountedPart {
public:
  static void build(Object& root);

private:
  enum class State { OutOfRange, InRange, Charging };

  void activateExtra() override;
  void process() override;
  void deactivateExtra() override;

  Vec3 targetPoint() const;
  void tryToStrike();

  State state_ = State::OutOfRange;
  float timeCharging_ = 0;
  Cooldown nextStrike_;
  Ref<Object> lightningStart_;
  Ref<Object> lightningEnd_;
  Ref<LightningBolt> bolt_;
  Ref<PointLight> charge_;
};

}  // namespace tussle
