#pragma once

#include "engine/physics/ContactListener.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/venom/VenomInflicter.h"

namespace tussle {

class BloodSplash;

/// A sting or a fang.
class IVenomInjector : public Component {
public:
  VenomType venomType = VenomType::SABRE_TOOTHED_SPIDER;
  /// What one injection adds to the venom's rate. Over its life that raises the level by about twenty times as much.
  float venomTopUpRate = 0;

  /// Does nothing to a unit that has died.
  void injectVenom(const DamageTaker& damageTaker) const;
};

/// A trigger that poisons the first enemy it touches, and then none for a while, whoever touches it next. The editor's
/// damage multiplier doses the venom; a unit of the owner's team, or a collider without a hit zone, costs no wait.
class VenomTouch : public IVenomInjector, public ContactListener, public AnimDamageOverride {
public:
  VenomTouch(IAnimal& owner, VenomType type, float dose, float betweenVictims);

  void applyDamageMultiplier(float multiplier) override { venomTopUpRate *= multiplier; }

protected:
  /// Before the venom goes in.
  virtual void onTouch(DamageTaker& /*zone*/) {}

  Ref<IAnimal> animalScript;

private:
  void onTriggerEnter(Collider& other) override;

  float betweenVictims_;
  Cooldown nextVictim_;
};

/// Fangs that lock on to the body they touch, inject once, and must then reload.
class VenomInjector final : public IVenomInjector, public ContactListener {
public:
  Ref<IAnimal> animalScript;
  Ref<RigidBody> piercerRigidBody;
  /// May be empty.
  Ref<BloodSplash> blood;
  /// Newtons of pull that tear the victim loose.
  float breakForce = 4000;
  RandomRange pierceTime{1, 2};
  float venomReloadTime = 3;

  void startPiercing(Collider& other, DamageTaker& damageTaker);
  void stopPiercing();
  bool isItPiercing() const { return isPiercing_; }
  bool isVenomReady() const { return reload_.isOver(); }

private:
  void fixedUpdate() override;
  void onDisable() override { stopPiercing(); }
  void onTriggerEnter(Collider& other) override;

  Grip grip_;
  bool isPiercing_ = false;
  Cooldown bite_;
  Cooldown reload_;
};

}  // namespace tussle
