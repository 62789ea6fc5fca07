/*
 * Applies the editor's choices to one unit and walks a guard back to its post. The setters record
 * a value for the getters and pass it on at once, except for health, which a routine changes a
 * little later. The guard's watch runs in `fixedUpdate`, about once a second, and measures from
 * the place that `setAIMode` last recorded.
 */
#include "units/framework/props/AnimalPropsOverride.h"

#include <algorithm>

#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr float kHealthDelay = 0.1f;
constexpr RandomRange kFirstGuardTick{0, 2};
constexpr float kGuardPeriod = 1;
/// Metres that a guard may be off its post, and that it follows an enemy beyond its detection range.
constexpr float kPostRadius = 2;
constexpr float kChaseMargin = 4;

}  // namespace

void AnimalPropsOverride::setAIMode(int aiOverride) {
  aiOverride_ = aiOverride;
  // A value other than these three leaves the idle state as it was, but the post still moves.
  if (aiOverride == kHunt) animal->defaultIdleState = AIMode::ENEMY_SEARCH;
  if (aiOverride == kStayIdle || aiOverride == kGuard) animal->defaultIdleState = AIMode::IDLE;
  initPosition_ = animal->animalInfo->position();
}

void AnimalPropsOverride::setMaxDetectionRange(float range) {
  maxDetectionRange_ = range;
  animal->enemySearcher->setDetectionRange(range);
}

void AnimalPropsOverride::setHPMultiplier(float multiplier) {
  hpMultiplier_ = multiplier;
  startRoutine(updateHealth(kHealthDelay));
}

Routine AnimalPropsOverride::updateHealth(float waitTime) {
  co_await seconds(waitTime);
  // A unit that died meanwhile must not come back to life.
  if (!animal || !animal->isAlive()) co_return;
  IDamageTakerProcessor& processor = animal->getDamageProcessor();
  // The default health is multiplied, not the present one, so repeated calls do not add up: 200 at
  // 0.5 gives 100, and then at 2 gives 400. The multiplier is read after the wait, so of two quick
  // calls both apply the last value.
  processor.updateActualInitHealth(processor.getDefaultInitHealth() * std::max(kLeastHPMultiplier, hpMultiplier_));
  processor.updateHealth(processor.getActualInitHealth());
}

void AnimalPropsOverride::setDamageMultiplier(float multiplier) {
  damageMultiplier_ = multiplier;
  if (animalDamageOverride) animalDamageOverride->applyDamageMultiplier(multiplier);
}

void AnimalPropsOverride::start() {
  // A random first tick keeps guards that start together from all checking in the same step.
  nextGuardTick_.start(kFirstGuardTick.draw());
}

void AnimalPropsOverride::fixedUpdate() {
  if (!aiProcessingActive_ || !nextGuardTick_.tryStart(kGuardPeriod)) return;
  if (!animal || !animal->enemySearcher) {
    destroy(this);
  } else if (aiOverride_ == kGuard) {
    keepPost();
  }
}

void AnimalPropsOverride::keepPost() {
  // On its way back the guard turns on the closest enemy it has, if there is one. It returns
  // either way, so the walk is not ordered again at each tick.
  if (animal->getCurrentAIMode() == AIMode::FORCE_WALK_TO_DESTINATION) {
    if (IAnimalInfo* enemy = animal->enemySearcher->getClosestEnemy().get())
      animal->forceAnimalToAttackChosenEnemy(*enemy);
    return;
  }
  // Height is left out, so a slope or a jump does not count as leaving the post.
  const float offPost = length(horizontal(animal->animalInfo->position() - initPosition_));
  if (offPost > kPostRadius && !hasEnemyNear()) animal->forceAnimalToWalkToDestination(initPosition_);
}

bool AnimalPropsOverride::hasEnemyNear() const {
  const EnemySearcher& searcher = *animal->enemySearcher;
  // With a detection range of 10, an enemy up to 14 metres away keeps the guard from turning back.
  return searcher.closestEnemy && length(horizontal(searcher.closestEnemy->position() - searcher.position())) <=
                                      searcher.getDetectionRange() + kChaseMargin;
}

}  // namespace tussle
