#pragma once

#include "engine/physics/ContactListener.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/holds/Grip.h"

namespace tussle {

class BloodSplash;

/// A bite from which nothing tears loose. The head grows heavier for it, and it hurts once a second.
class JawLock final : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<IAnimal> animalScript;
  Ref<RigidBody> headRigidBody;
  /// May be empty.
  Ref<BloodSplash> blood;
  RandomRange biteTime{2, 3};
  float damagePerSecond = 0;
  /// Kilograms of the head while it bites.
  float newHeadMass = 1;

  void stopBiting();
  bool isBitingSomething() const { return isBiting_; }
  const Ref<Collider>& getBittenPartCollider() const { return grip_.collider; }
  void applyDamageMultiplier(float multiplier) override { damagePerSecond *= multiplier; }

private:
  void fixedUpdate() override;
  void onDisable() override { stopBiting(); }
  void onTriggerEnter(Collider& other) override;

  Grip grip_;
  bool isBiting_ = false;
  float headInitMass_ = 0;
  Cooldown bite_;
  Cooldown rest_;
  Cooldown nextTick_;
};

}  // namespace tussle
