#pragma once

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"

namespace tussle {

class DamageTaker;
class IAnimal;
class RigidBody;

/// A blade. However many of its edges touch, it hurts at most once in 0.3 s, and rings as seldom.
class SharpDamageInflicterMaster final : public Component {
public:
  Ref<IAnimal> animalScript;
  /// The hitter of every blow.
  Ref<RigidBody> swordRigidBody;
  Sound fleshHit = sound("slash");
  Sound metalHit = sound("sword_clash");
  float volume = 0.4f;

  /// An edge at `where` has entered a collider.
  void strike(Collider& other, const Vec3& where, float damage);
  bool belongsToFigther(const Object& part) const;
  void playFleshHitSound() const;
  void playMetalHitSound() const;

private:
  void cut(DamageTaker& zone, const Vec3& where, float damage);
  void ring(const Collider& other);

  Cooldown nextRing_;
  Cooldown nextCut_;
};

/// One edge of a blade: a trigger that deals a fixed damage.
class SharpDamageInflicter final : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<SharpDamageInflicterMaster> sharpDamageInflicterMaster;
  float damage = 0;

  void applyDamageMultiplier(float multiplier) override { damage *= multiplier; }

private:
  void onTriggerEnter(Collider& other) override { sharpDamageInflicterMaster->strike(other, position(), damage); }
};

}  // namespace tussle
