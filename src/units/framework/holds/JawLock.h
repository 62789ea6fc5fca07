#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/holds/Grip.h"

namespace tussle {

class BloodSplash;

/// A bite from which nothing tears loose. It hurts once a second, and the jaws then rest for a second.
class LockingBite : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<IAnimal> animalScript;
  Ref<RigidBody> headRigidBody;
  /// May be empty.
  Ref<BloodSplash> blood;
  RandomRange biteTime{2, 3};
  float damagePerSecond = 0;

  virtual void stopBiting();
  void applyDamageMultiplier(float multiplier) override { damagePerSecond *= multiplier; }

protected:
  /// The enemy's hit zone on a collider, while the jaws are free to bite; else null.
  DamageTaker* findBitable(const Collider& other) const;
  /// Answers whether it took hold.
  bool lockOn(Collider& other, DamageTaker& zone);

  Grip grip_;
  bool isBiting_ = false;

private:
  void fixedUpdate() override;
  void onDisable() override { stopBiting(); }

  Cooldown bite_;
  Cooldown rest_;
  Cooldown nextTick_;
};

/// One trigger that bites whatever enemy it touches. The head grows heavier for it.
class JawLock final : public LockingBite {
public:
  /// Kilograms of the head while it bites.
  float newHeadMass = 1;

  void stopBiting() override;
  bool isBitingSomething() const { return isBiting_; }
  const Ref<Collider>& getBittenPartCollider() const { return grip_.collider; }

private:
  void onTriggerEnter(Collider& other) override;

  float headInitMass_ = 0;
};

/// One of the two triggers of a mouth. The bite closes when both touch the same unit, on what was touched last.
class TheropodJawLock final : public LockingBite {
public:
  Ref<TheropodJawLock> otherJawLock;

  void startBiting(Collider& other, DamageTaker& zone);
  /// Of the whole mouth: both triggers forget what they touch, and rest.
  void stopBiting() override;
  bool isBiting() const { return isBiting_; }
  /// Kilograms, of the present or the last victim.
  float getBittenAnimalMass() const { return grip_.victimMass; }
  /// The enemy hit zones that this trigger touches.
  const std::vector<Ref<DamageTaker>>& getBittenObjects() const { return bittenObjects_; }
  void clearBittenObjects() { bittenObjects_.clear(); }

private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  std::vector<Ref<DamageTaker>> bittenObjects_;
};

}  // namespace tussle
