#include "units/framework/holds/JawLock.h"

#include <limits>

#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"

namespace tussle {
namespace {

constexpr float kTick = 1;
constexpr float kRest = 1;
constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

}  // namespace

void JawLock::onTriggerEnter(Collider& other) {
  if (isBiting_ || !isRunning() || !rest_.isOver() || !animalScript) return;
  DamageTaker* zone = findEnemyZone(other, animalScript->getTeam());
  if (!zone || isHeld(*headRigidBody) || !grip_.take(other, *zone, *headRigidBody, kUnbreakable)) return;
  isBiting_ = true;
  if (blood) blood->startBloodFlow(zone->getBloodType());
  headInitMass_ = RigidBodyBittenScript::ownMassOf(*headRigidBody);
  RigidBodyBittenScript::setOwnMass(*headRigidBody, newHeadMass);
  bite_.start(biteTime.draw());
}

void JawLock::fixedUpdate() {
  if (!isBiting_) return;
  if (!grip_.isVictimAlive() || bite_.isOver()) {
    stopBiting();
  } else if (nextTick_.tryStart(kTick)) {
    grip_.zone->dealDirectDamage(damagePerSecond, *headRigidBody, animalScript);
  }
}

void JawLock::stopBiting() {
  rest_.start(kRest);
  if (!std::exchange(isBiting_, false)) return;
  if (blood) blood->stopBloodFlow();
  if (headRigidBody) RigidBodyBittenScript::setOwnMass(*headRigidBody, headInitMass_);
  grip_.letGo();
}

}  // namespace tussle
