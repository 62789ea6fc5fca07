#pragma once

#include <optional>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/BloodType.h"

namespace tussle {

class EnemySearcher;
class IAnimal;

/// A hitter code for a hit without a body of its own. No body's identity code lies in this range.
int randomHitterCode();

/// A unit's health: all damage comes through here, and at 0 the unit dies.
class IDamageTakerProcessor : public Component {
public:
  Ref<IAnimal> animalScript;
  BloodType bloodType = BloodType::RED_BLOOD;
  /// Off until the corpse has bled; it is then put on the ground below `bloodPoolPosition`.
  Ref<Object> bloodPool;
  Ref<Object> bloodPoolPosition;
  /// The searcher that a hit alerts, where it is not the unit's own: a head's that searches by itself.
  Ref<EnemySearcher> alertedSearcher;

  float health = 0;
  /// Full health: the type's default times the editor's multiplier.
  float actualInitHealth = 0;

  /// A victim without an enemy turns on the attacker, who may be empty. One hitter hurts at most once in 0.25 s.
  /// `inflicterTeam` is the attacker's side when the attacker has died or gone since its rocket, shot or bomb left.
  void processDamage(float damage, int hitterHashCode, const Ref<IAnimal>& inflicterAnimal,
                     std::optional<int> inflicterTeam = std::nullopt);
  /// Straight into the health, as for a fall.
  void processDamageExtra(float damage);
  /// Straight into the health as a blow of a move of that side: no hitter gap and no turning on the attacker, but what
  /// is lost counts as dealt by that side, when it is an enemy's.
  void processDamageExtra(float damage, std::optional<int> attackerTeam);
  /// For a unit of several lives whose last one has ended elsewhere: this health, out already or not, now takes the
  /// unit out of the battle.
  void dieWithUnit();

  virtual float getDefaultInitHealth() const = 0;
  float getHealth() const { return health; }
  float getActualInitHealth() const { return actualInitHealth; }
  /// Neither kills, whatever the value.
  void updateHealth(float newHealth) { health = newHealth; }
  void updateActualInitHealth(float fullHealth) { actualInitHealth = fullHealth; }
  BloodType getBloodType() const { return bloodType; }
  /// The team of the enemy whose hit was taken last: none while no unit of another team has hurt it.
  std::optional<int> lastEnemyTeam() const { return lastEnemyTeam_; }
  const Ref<IAnimal>& getAnimalScript() const { return animalScript; }
  bool isAlive() const { return health > 0; }
  float getHealthRatio() const { return health / actualInitHealth; }
  /// Also of a corpse.
  int getTeam() const;

protected:
  void awake() override;
  void start() override { startExtraProcessing(); }
  virtual void startExtraProcessing() {}
  /// After each hit that was taken, the killing one too.
  virtual void processDamageExtraExtra(float /*damage*/) {}
  /// Takes the unit out of the battle, and then calls `processDeathExtra`.
  virtual void processDeath();
  virtual void processDeathExtra() {}

  Routine showBloodPool(float waitTime);

private:
  void noteHitBy(std::optional<int> inflicterTeam);

  std::unordered_map<int, Cooldown> nextTimeCanHitForHitter_;
  std::optional<int> lastEnemyTeam_;
};

}  // namespace tussle
