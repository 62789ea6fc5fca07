#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/BloodType.h"
#include "units/framework/damage/DamageOverride.h"

namespace tussle {

class IAnimal;
class IDamageTakerProcessor;
class RigidBody;

/// A hit zone: a trigger on the flesh layer. Enemy parts that enter it hurt by their speed, and weapons hurt through
/// it.
class DamageTaker final : public Component, public ContactListener {
public:
  /// The unit's, or that of one of its heads.
  Ref<IDamageTakerProcessor> damageProcessor;
  /// Divides contact damage.
  float damageResistance = 1;

  /// The body is the hitter, so it hurts the unit at most once in 0.25 s. The attacker may be empty; its side is then
  /// `attackerTeam`, if it had one.
  void dealDirectDamage(float totalDamage, const RigidBody& hitter, const Ref<IAnimal>& attacker,
                        std::optional<int> attackerTeam = std::nullopt);
  /// For a hit without a body.
  void dealDirectDamage(float totalDamage, const Ref<IAnimal>& attacker,
                        std::optional<int> attackerTeam = std::nullopt);
  /// For good.
  void deactivate() { active_ = false; }

  int getTeam() const;
  const Ref<IAnimal>& getAnimalScript() const;
  BloodType getBloodType() const;
  bool isAnimalAlive() const;

private:
  void onTriggerEnter(Collider& other) override;

  bool active_ = true;
  Cooldown nextContact_;
};

/// A head, foot, tail or fist that hurts the enemy zones it enters, the more the faster its body moves.
class DamageInflicter final : public Component, public AnimDamageOverride {
public:
  /// It only hurts while its object has this tag.
  static constexpr std::string_view kTag = "DamageInflictor";

  Ref<IAnimal> animalScript;
  float damageMultiplier = 1;

  bool isAlive() const;
  int getTeam() const;
  const Ref<IAnimal>& getAnimal() const { return animalScript; }
  void applyDamageMultiplier(float multiplier) override { damageMultiplier *= multiplier; }
};

/// A trigger that hurts each enemy unit once, by a fixed amount.
class DamageInflicterConstant final : public Component, public ContactListener {
public:
  float damage = 0;

  /// It goes on hurting the owner's enemies after the owner has died, then in no one's name.
  void setOwner(IAnimal& owner);

private:
  void onTriggerEnter(Collider& other) override;

  Ref<IAnimal> ownerAnimal_;
  int team_ = 0;
  std::vector<Ref<IAnimal>> victims_;
};

/// The hit zone on a collider, when it belongs to another team than `team`; else null.
DamageTaker* findEnemyZone(const Collider& touched, int team);

}  // namespace tussle
