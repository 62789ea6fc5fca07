#pragma once

#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/damage/DamageOverride.h"

// Triggers that deal a unit's blows while it has them switched on: a foot that kicks or stomps, a swung neck. They hurt
// friends too, for the unit aims them. All blows of one kind, on every unit, sound once between them until one of them
// is switched on again.
namespace tussle {

class BloodSplash;
class IAnimal;
class RigidBody;

/// What the blows of one kind share: their sounds, and whether those have been heard since the last was switched on.
/// Keep it in a function's static, so that it is made after the sounds are read.
struct BlowKind {
  Sound hit;
  /// Of a stomp that meets only the ground.
  Sound ground;
  bool hasSounded = false;
  bool groundHasSounded = false;
};

class Blow : public Component, public ContactListener, public AnimDamageOverride {
public:
  Ref<IAnimal> animalScript;
  /// The hitter, so that two blows of one unit together hurt a victim only once.
  Ref<RigidBody> spineRigidBody;
  float damage;

  void applyDamageMultiplier(float multiplier) override { damage *= multiplier; }

protected:
  Blow(BlowKind& kind, float fullDamage) : damage(fullDamage), kind_(kind) {}

  /// A collider of another, touched while the owner lives.
  bool isForeign(const Collider& other) const;
  void playOnce(Sound played, bool& hasSounded) const;

  BlowKind& kind_;
};

/// Hurts the first hit zone that it touches.
class KickBlow final : public Blow {
public:
  KickBlow(BlowKind& kind, float fullDamage) : Blow(kind, fullDamage) {}

private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  bool damageDealt_ = false;
};

/// Hurts each unit that it touches once, and the first of them bleeds.
class StompBlow final : public Blow {
public:
  StompBlow(BlowKind& kind, float fullDamage) : Blow(kind, fullDamage) {}

  Ref<BloodSplash> bloodSplash;

private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  std::vector<Ref<IAnimal>> stompedAnims_;
  bool bloodShown_ = false;
};

}  // namespace tussle
