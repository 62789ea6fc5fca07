/*
 * Orders a unit back to a place when its searcher loses the last enemy, and halts that run when it
 * finds one.
 */
#include "units/framework/props/MoveAnimalBackAfterFight.h"

#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {

void MoveAnimalBackAfterFight::update() {
  if (!animalScript) return destroy(this);
  const bool hasEnemy = static_cast<bool>(animalScript->enemySearcher->closestEnemy);
  // Storing the new state here gives one order for each change, not one for each frame.
  if (std::exchange(inBattle_, hasEnemy) == hasEnemy) return;
  if (!hasEnemy) {
    animalScript->forceAnimalToRunToDestination(backPosition->position());
  } else if (animalScript->mode == AIMode::FORCE_RUN_TO_DESTINATION) {
    animalScript->forceStop();
  }
}

}  // namespace tussle
