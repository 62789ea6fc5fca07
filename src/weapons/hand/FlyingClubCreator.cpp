/*
 * Turns being switched on into one throw. It checks that the thrower lives and has an enemy,
 * solves the launch from its own position to the enemy's closest damage point, and fires a club as
 * large as its own object, with the thrower's damage multiplier.
 */
#include "weapons/hand/FlyingClubCreator.h"

#include "units/framework/core/IAnimal.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/Throw.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {

FlyingClubCreator::FlyingClubCreator(IAnimal& thrower) : thrower_(thrower) {}

void FlyingClubCreator::onEnable() {
  if (!thrower_ || !thrower_->isAlive()) return;
  const EnemySearcher& searcher = *thrower_->enemySearcher;
  if (!searcher.getClosestEnemy()) return;
  const Launch launch = aimThrow(kClubThrow, position(), searcher.getClosestDamagePointPosition());
  FlyingClub& club =
      FlyingClub::fire({position(), lookRotation(launch.direction)}, object().scale().x, Shooter(*thrower_));
  club.setDamageMultiplier(thrower_->propsOverrideScript->getDamageMultiplier());
}

}  // namespace tussle
