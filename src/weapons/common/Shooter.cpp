#include "weapons/common/Shooter.h"

#include "engine/physics/Collider.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"

namespace tussle {

Shooter::Shooter(IAnimal& unit) : animal(unit), root(unit.object()), team(unit.getTeam()) {}

DamageTaker* Shooter::enemyZone(const Collider& touched) const {
  return findEnemyZone(touched, team);
}

bool Shooter::owns(const Collider& touched) const {
  return root && touched.object().isUnder(*root);
}

}  // namespace tussle
