/*
 * Takes damage off a unit's health and carries out its death. `processDamage` is the way in for
 * hits: it alerts the searcher, applies the gap per hitter and notes the enemy team before health
 * falls. The overload of `processDamageExtra` with a team skips the gap, so every call counts.
 * When health runs out, `processDeath` either reports the loss of one life or takes the whole unit
 * out of the battle. A truce stops damage on each of these ways, but not `dieWithUnit`.
 */
#include "units/framework/damage/IDamageTakerProcessor.h"

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/Ground.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/damage/Truce.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/props/TeamColourSetter.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {
namespace {

constexpr float kSameHitterGap = 0.25f;

/// Nothing finds the unit any more, and it no longer thinks. Its solid bodies stay.
void destroyMind(IAnimal& animal) {
  // Later lines still read fields of `animal` after it was passed to `destroy`, so its memory must
  // outlast this function. `animalInfo` goes last because its object is needed for the colliders.
  destroy(animal.pathFindingScript->object());
  destroy(animal.teamColourSetter);
  destroy(animal);
  destroy(animal.enemySearcher->object());
  for (Collider* collider : animal.animalInfo->object().findAll<Collider>()) {
    if (collider->isTrigger()) destroy(collider);
  }
  animal.animalInfo->object().setLayer(Layer::Body);
  destroy(animal.animalInfo);
}

}  // namespace

int randomHitterCode() {
  // Two bodiless hits that draw the same code within the gap count as one hitter, and the second
  // is dropped.
  return Util::rand(0, 10'000);
}

void IDamageTakerProcessor::awake() {
  health = actualInitHealth = getDefaultInitHealth();
}

int IDamageTakerProcessor::getTeam() const {
  return animalScript->getTeam();
}

void IDamageTakerProcessor::processDamage(float damage, int hitterHashCode, const Ref<IAnimal>& inflicterAnimal,
                                          std::optional<int> inflicterTeam) {
  if (Truce::holds) return;
  // A present attacker's current team overrides the one passed in.
  if (inflicterAnimal) inflicterTeam = inflicterAnimal->getTeam();
  const bool isByEnemy = inflicterTeam && *inflicterTeam != getTeam();
  const Ref<EnemySearcher>& searcher = alertedSearcher ? alertedSearcher : animalScript->enemySearcher;
  // Done before the gap test, so even a hit that costs no health gives an idle searcher a target.
  // An enemy already chosen is kept.
  if (searcher && !searcher->closestEnemy && isByEnemy && inflicterAnimal) {
    searcher->overrideEnemy(*inflicterAnimal->animalInfo);
  }
  // Forgets hitters whose gap has passed; otherwise the map would grow with each random code.
  std::erase_if(nextTimeCanHitForHitter_, [](const auto& hitter) { return hitter.second.isOver(); });
  // A new hitter gets a fresh cooldown, which is over. A body that hits at 1.0 s is ignored at 1.2
  // s and counts again after 1.25 s.
  if (!nextTimeCanHitForHitter_[hitterHashCode].tryStart(kSameHitterGap)) return;
  noteHitBy(inflicterTeam);
  processDamageExtra(damage);
}

void IDamageTakerProcessor::processDamageExtra(float damage, std::optional<int> attackerTeam) {
  if (Truce::holds) return;
  noteHitBy(attackerTeam);
  processDamageExtra(damage);
}

void IDamageTakerProcessor::noteHitBy(std::optional<int> inflicterTeam) {
  // Hits by friends or by no team leave the last enemy in place, and so do hits after death. It
  // must therefore run before the damage, or a killing blow would go unrecorded.
  if (inflicterTeam && *inflicterTeam != getTeam() && isAlive()) lastEnemyTeam_ = inflicterTeam;
}

void IDamageTakerProcessor::processDamageExtra(float damage) {
  if (!isAlive() || Truce::holds) return;
  health -= damage;
  // This hook sees health before it is set to 0: 10 less 25 shows as -15.
  processDamageExtraExtra(damage);
  if (isAlive()) return;
  health = 0;
  processDeath();
}

void IDamageTakerProcessor::dieWithUnit() {
  health = 0;
  processDeath();
}

void IDamageTakerProcessor::processDeath() {
  IAnimal& animal = *animalScript;
  // Another life still holds the unit, so nothing below may run.
  if (animal.isAlive()) return animal.onOwnHealthLost();
  IAnimal::removeFromAnimalRegister(animal);
  animal.hideSelectCircle();
  // Must be read before `destroyMind` destroys the path finder's object. With no battlefield the
  // flag passed on is false.
  const Ref<IBattlefield>& battlefield = animal.pathFindingScript->getMainScript();
  animal.rigidBodyControlScript->deactivateAttachedWeapons(battlefield &&
                                                           battlefield->getDetachWeaponsArmorOnDeathFlag());
  destroyMind(animal);
  processDeathExtra();
}

Routine IDamageTakerProcessor::showBloodPool(float waitTime) {
  co_await seconds(waitTime);
  // Tested after the wait, so a setting changed meanwhile counts. The position, too, is where the
  // body lies by then.
  if (!GameSettings::isGoreOn() || !bloodPool) co_return;
  const Vec3 from = bloodPoolPosition->position();
  if (const auto drop = dropToGround(from, kBloodReach)) {
    // Stops `kBloodLift` short of the measured drop, so the pool lies just above the ground. With
    // no ground within `kBloodReach` it is not shown.
    bloodPool->setPosition(from + kDown * (*drop - kBloodLift));
    bloodPool->setActive(true);
  }
}

}  // namespace tussle
