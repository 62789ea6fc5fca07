/*
 * Holds the points on a unit that others aim at and picks the nearest or the highest of them.
 * Points destroyed since they were added stay in the list as empty references, so each search
 * skips them and falls back on the component's own object when nothing is left.
 */
#include "units/framework/targeting/IAnimalInfo.h"

#include <limits>

#include "units/framework/core/IAnimal.h"

namespace tussle {

void IAnimalInfo::addDamagePoint(Object& damagePoint) {
  damagePositions.emplace_back(damagePoint);
}

Object& IAnimalInfo::getClosestPoint(std::span<const Ref<Object>> points, const Vec3& attackerPosition,
                                     float maxAttackHeight) const {
  Object* closest = &object();
  float closestSquared = std::numeric_limits<float>::max();
  for (const Ref<Object>& point : points) {
    // The limit is strict: with a height of 3.5, a point at 3.5 is out of reach.
    if (!point || point->position().y >= maxAttackHeight) continue;
    const float squared = lengthSquared(point->position() - attackerPosition);
    if (squared < closestSquared) {
      closestSquared = squared;
      closest = point.get();
    }
  }
  return *closest;
}

Vec3 IAnimalInfo::getHighestPoint() const {
  const Object* highest = nullptr;
  for (const Ref<Object>& point : damagePositions) {
    if (point && (!highest || point->position().y > highest->position().y)) highest = point.get();
  }
  return highest ? highest->position() : position();
}

bool IAnimalInfo::isAlive() const {
  return animalScript->isAlive();
}

int IAnimalInfo::getTeam() const {
  return animalScript->getTeam();
}

}  // namespace tussle
