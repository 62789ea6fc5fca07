#pragma once

#include "engine/scene/Component.h"
#include "units/framework/damage/DamageOverride.h"

namespace tussle {

class IAnimal;
class RigidBody;

/// A melee weapon in a hand. Its holder sets the fields and then calls `initExtra`.
class IWeaponOnHand : public Component, public AnimDamageOverride {
public:
  Ref<IAnimal> animalScript;
  /// The holding body: the hitter of every blow.
  Ref<RigidBody> rigBody;
  float hitDamage = 0;

  virtual void initExtra() {}
  void applyDamageMultiplier(float multiplier) override { hitDamage *= multiplier; }
};

}  // namespace tussle
