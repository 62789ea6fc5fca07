#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class Animator;
class ParticleSystem;

/// A canister of sleeping gas, which points along its -y. Once thrown it creeps towards its target for 3 s, gasses for
/// 9 s, and is then only a loose can.
class Grenade final : public Component {
public:
  /// On a new child of `carrier`, which must be under a unit.
  static Grenade& addTo(Object& carrier, const Pose& local);

  /// The trigger that grows with the cloud. What the gas does to those in it is for a component on this object.
  Object& sleepArea() const;

  /// Leaves its carrier.
  void detach(const Vec3& velocity);
  /// The target may be null.
  void activate(Object* target);
  bool gasReleased() const { return gasReleasedFlag_; }
  /// Destroys the gas, its trigger and this component.
  void makeInert();

private:
  void fixedUpdate() override;
  Routine releaseGas();

  Ref<ParticleSystem> gas_;
  Ref<Animator> sleepColliderAnimator_;
  Ref<Object> target_;
  Cooldown steering_;
  bool gasReleasedFlag_ = false;
};

}  // namespace tussle
