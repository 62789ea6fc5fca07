/*
 * Finds the nearest unit of another team at intervals and keeps it as the target, with a damage
 * point to aim at. The search in `updateApart` leaves its result in private fields, and `update`
 * then moves it into the public target, because searches of several units run beside each other.
 * Direct scans skip that hand-over and take effect at once.
 */
#include "units/framework/targeting/EnemySearcher.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/physics/Collider.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

Stagger firstScans;
const OnRestart restartScans([] { firstScans = {}; });

}  // namespace

void EnemySearcher::start() {
  nextScan_.start(firstScans.next());
}

void EnemySearcher::updateApart() {
  // The flag is needed beside the pointer: a null `found_` may mean that a scan saw nobody, which
  // `keep` must handle, or that no scan ran.
  scanned_ = nextScan_.tryStart(detectionPeriod);
  if (scanned_) found_ = findNearestEnemy();
}

void EnemySearcher::update() {
  if (std::exchange(scanned_, false)) keep(std::exchange(found_, nullptr));
}

void EnemySearcher::onDisable() {
  scanned_ = false;
  found_ = nullptr;
}

void EnemySearcher::scanForEnemies() {
  keep(findNearestEnemy());
}

void EnemySearcher::keep(IAnimalInfo* enemy) {
  // An enemy that walked from 90 m to 120 m is outside a range of 100, yet it stays the target
  // while it lives, and its aim point is chosen afresh below.
  if (!enemy && closestEnemy && closestEnemy->isAlive()) enemy = closestEnemy.get();
  if (enemy) {
    overrideEnemy(*enemy);
  } else {
    reset();
  }
}

IAnimalInfo* EnemySearcher::findNearestEnemy() const {
  const Vec3 here = position();
  const int team = animalScript->getTeam();
  IAnimalInfo* nearest = nullptr;
  // Squares are compared, so a range of 100 becomes 10000. The test is strict: a unit at exactly
  // 100 m is not found, and of two equally near the earlier in the register wins.
  float nearestSquared = detectionRange * detectionRange;
  for (const Ref<IAnimal>& other : IAnimal::getAnimalRegister()) {
    if (!other || other->getTeam() == team) continue;
    const float squared = lengthSquared(other->animalInfo->position() - here);
    if (squared < nearestSquared) {
      nearestSquared = squared;
      nearest = other->animalInfo.get();
    }
  }
  return nearest;
}

void EnemySearcher::overrideEnemy(IAnimalInfo& enemy) {
  closestEnemy = enemy;
  // The limit is passed as a world height: a searcher at 1.5 m with an adjustment of 2 takes
  // points below 3.5 m.
  closestDamagePoint = enemy.getClosestDamagePoint(position(), position().y + maxAttackHeightAdj);
}

void EnemySearcher::reset() {
  closestEnemy = nullptr;
  closestDamagePoint = nullptr;
}

IAnimal& EnemySearcher::getEnemy() const {
  return *closestEnemy->getAnimalScript();
}

Object& EnemySearcher::getClosestDamagePoint() const {
  return closestDamagePoint ? *closestDamagePoint : closestEnemy->object();
}

Vec3 EnemySearcher::getClosestDamagePointPosition() const {
  return getClosestDamagePoint().position();
}

Object& EnemySearcher::getEnemyMidPoint() const {
  return closestEnemy->midPoint ? *closestEnemy->midPoint : getClosestDamagePoint();
}

Vec3 EnemySearcher::getClosestEnemyMidPointPosition() const {
  return getEnemyMidPoint().position();
}

Object& EnemySearcher::getTargetPoint(float bigFromMass) const {
  return getEnemy().getAnimalMass() > bigFromMass ? getClosestDamagePoint() : getEnemyMidPoint();
}

void EnemyDetector::start() {
  for (const auto& ring : {closeRangeDetection, midRangeDetection, longRangeDetection}) ring->setEnabled(false);
}

}  // namespace tussle
