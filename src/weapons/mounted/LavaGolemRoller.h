#pragma once

#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageOverride.h"

namespace tussle {

class Collider;
class IAnimal;

/// The stone ball of a unit that rolls up: switched on, it opens its trigger for one roll and hurts each unit that it
/// meets once, allies too, for it cannot steer. It shuts and switches itself off when the roll is over.
class LavaGolemRoller final : public Component, public ContactListener, public AnimDamageOverride {
public:
  static constexpr float kRollTime = 2;

  Ref<IAnimal> animal;
  Ref<Collider> collaider;
  float damage = 250;
  Sound punchSound = sound("punch_heavy");

  void setDamage(float multiplier) { damage *= multiplier; }
  void applyDamageMultiplier(float multiplier) override { setDamage(multiplier); }

private:
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

  std::vector<Ref<IAnimal>> hitAnimals_;
  Cooldown nextTimeCanSound_;
  /// Tells the end of a roll from that of an earlier one.
  int roll_ = 0;
};

}  // namespace tussle
