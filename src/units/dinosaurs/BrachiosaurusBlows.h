#pragma once

#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/damage/DamageOverride.h"

// The triggers that deal the brachiosaur's hits while it has them switched on. They hurt friends too. All triggers of a
// kind, on every unit, sound once between them until one of them is switched on again.
namespace tussle {

class BloodSplash;
class IAnimal;
class RigidBody;

class BrachiosaurusBlow : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<IAnimal> animalScript;
  /// The hitter, so that both feet together hurt a unit only once.
  Ref<RigidBody> spineRigidBody;
  float damage;

  void applyDamageMultiplier(float multiplier) override { damage *= multiplier; }

protected:
  explicit BrachiosaurusBlow(float fullDamage) : damage(fullDamage) {}

  /// A collider of another, touched while the owner lives.
  bool isForeign(const Collider& other) const;
  void playOnce(Sound played, bool& hasSounded) const;
};

/// A front foot or the neck: hurts the first hit zone that it touches.
class BrachiosaurusKickScript final : public BrachiosaurusBlow {
public:
  BrachiosaurusKickScript() : BrachiosaurusBlow(100) {}

private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  Sound kickSound_ = sound("punch_heavy");
  bool damageDealt_ = false;
};

/// A front foot coming down: hurts each unit that it touches once.
class BrachiosaurusStompScript final : public BrachiosaurusBlow {
public:
  BrachiosaurusStompScript() : BrachiosaurusBlow(400) {}

  Ref<BloodSplash> bloodSplash;

private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  Sound stompSound_ = sound("slam");
  Sound groundSound_ = sound("stomp");
  std::vector<Ref<IAnimal>> stompedAnims_;
  bool bloodShown_ = false;
};

}  // namespace tussle
