#pragma once

#include <optional>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/holds/Grip.h"

namespace tussle {

class BloodSplash;
class IAnimal;
class OnHitSound;

struct ClawHookSettings {
  /// Newtons of pull that tear the victim loose.
  float maximumBiteForce = 4000;
  /// Seconds that a hold lasts, and that pass before the next.
  RandomRange pierceTime{1, 2};
  float minTimeBetweenPiercing = 1;
  /// Dealt in ticks of 0.2 s, of which a victim takes every second one.
  float damagePerSecond = 0;
  bool canBiteEvenIfBitten = false;
  bool holdAfterDeath = false;
  bool ignoreTriggerExit = false;
};

/// A jaw, claw or spike. When its trigger touches an enemy it locks the touched body to its own, evens out their
/// masses, and hurts until its time is up or the victim tears loose.
class ClawHook final : public Component, public ClawHookSettings, public ContactListener, public AnimDamageOverride {
public:
  explicit ClawHook(const ClawHookSettings& settings = {}) : ClawHookSettings(settings) {}

  Ref<IAnimal> animalScript;
  Ref<RigidBody> piercerRigidBody;
  /// For a hook that outlives its owner, as a spike out of the ground does: the side it holds to, whatever became of
  /// the owner, and it hurts in no one's name once the owner has died.
  std::optional<int> keptTeam;
  /// These two may be empty.
  Ref<BloodSplash> blood;
  Ref<OnHitSound> optionalHitSound;

  void startPiercing(Collider& other, DamageTaker& damageTaker);
  void stopPiercing();
  bool isPiercing() const { return isPiercing_; }
  /// Holding something that nothing moves, such as a fixed box: it is held in place, but cannot be lifted or swung.
  bool isPiercingFixed() const { return isPiercing_ && grip_.isFixed; }
  void disableTemporarily(float time) { rest_.start(time); }
  /// Pulls the victim to a point in the holding body's own space.
  void overrideAnchor(const Vec3& anchorPos);

  // Of the present or the last hold. A reference tests false once its target has died or gone.

  const Ref<IAnimal>& getPiercedAnimalScript() const { return grip_.victim; }
  const Ref<RigidBody>& getPiercedRigidBody() const { return grip_.body; }
  const Ref<Collider>& getPiercedCollider() const { return grip_.collider; }
  const Ref<DamageTaker>& getPiercedDamageTaker() const { return grip_.zone; }
  /// Kilograms, and full health, as they were when the hold began.
  float getPiercedRigidBodyMass() const { return grip_.bodyMass; }
  float getPiercedAnimalMass() const { return grip_.victimMass; }
  float getPiercedAnimalFullHealth() const { return grip_.victimFullHealth; }
  /// The scene time at which the present or the last hold began.
  float heldSince() const { return heldSince_; }

  void applyDamageMultiplier(float multiplier) override { damagePerSecond *= multiplier; }

private:
  /// The side whose enemies it pierces, or none while it may not.
  std::optional<int> team() const;
  Ref<IAnimal> attacker() const;
  /// Evens out the masses of the piercer's body and the held one. One that nothing moves, as a spike out of the ground,
  /// pins the victim, whose whole weight then heaves at the held body: that body is steadied by it instead.
  void lendMasses();
  void payBackMasses();
  void fixedUpdate() override;
  void onDisable() override { stopPiercing(); }
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  Grip grip_;
  bool isPiercing_ = false;
  float heldSince_ = 0;
  /// What the hook's body weighed by itself when the hold began.
  float ownMass_ = 0;
  /// The hook's body could not move when the hold began.
  bool isPinning_ = false;
  Cooldown hold_;
  Cooldown rest_;
  Cooldown nextTick_;
};

}  // namespace tussle
