/*
 * Runs bites that hold until their time is up or the victim dies. A trigger contact goes through
 * findBitable and lockOn, which take the grip and draw the length of the bite; fixedUpdate then
 * deals the damage and calls the virtual stopBiting, so each kind of jaw adds its own release.
 * JawLock swaps the head's mass for the time of the bite. TheropodJawLock pairs two triggers, and
 * one of them holds the grip for both.
 */
#include "units/framework/holds/JawLock.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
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

DamageTaker* LockingBite::findBitable(const Collider& other) const {
  if (isBiting_ || !isRunning() || !rest_.isOver() || !animalScript) return nullptr;
  return findEnemyZone(other, animalScript->getTeam());
}

bool LockingBite::lockOn(Collider& other, DamageTaker& zone) {
  // The grip comes first: if it fails, no state has changed and no blood flows.
  if (!grip_.take(other, zone, *headRigidBody, kUnbreakable)) return false;
  isBiting_ = true;
  if (blood) blood->startBloodFlow(zone.getBloodType());
  bite_.start(biteTime.draw());
  return true;
}

void LockingBite::fixedUpdate() {
  if (!isBiting_) return;
  // The end is tested before the tick, so the step that ends a bite deals no damage.
  if (!grip_.isVictimAlive() || bite_.isOver()) {
    stopBiting();
  } else if (nextTick_.tryStart(kTick)) {
    grip_.zone->dealDirectDamage(damagePerSecond, *headRigidBody, animalScript);
  }
}

void LockingBite::stopBiting() {
  // The rest starts even when nothing was bitten. The exchange below lets the release itself run
  // once per bite.
  rest_.start(kRest);
  if (!std::exchange(isBiting_, false)) return;
  if (blood) blood->stopBloodFlow();
  grip_.letGo();
}

void JawLock::onTriggerEnter(Collider& other) {
  DamageTaker* zone = findBitable(other);
  if (!zone || isHeld(*headRigidBody) || !lockOn(other, *zone)) return;
  headInitMass_ = RigidBodyBittenScript::ownMassOf(*headRigidBody);
  RigidBodyBittenScript::setOwnMass(*headRigidBody, newHeadMass);
}

void JawLock::stopBiting() {
  // Must run before the base call clears isBiting_. Without that test, a stop with no bite would
  // write a stale headInitMass_ to the head.
  if (isBiting_ && headRigidBody) RigidBodyBittenScript::setOwnMass(*headRigidBody, headInitMass_);
  LockingBite::stopBiting();
}

void TheropodJawLock::onTriggerEnter(Collider& other) {
  DamageTaker* zone = findBitable(other);
  if (!zone || !otherJawLock || otherJawLock->isBiting_) return;
  // Noted before the other trigger is asked, so whichever touches second finds the first one's
  // zone and closes the bite.
  bittenObjects_.emplace_back(zone);
  const auto isOfSameUnit = [&](const Ref<DamageTaker>& touched) {
    // Zones are compared by damage processor, so an upper jaw on a leg and a lower jaw on the
    // belly of one unit count as a match.
    return touched && touched->damageProcessor == zone->damageProcessor;
  };
  if (std::ranges::any_of(otherJawLock->bittenObjects_, isOfSameUnit)) startBiting(other, *zone);
}

void TheropodJawLock::onTriggerExit(Collider& other) {
  std::erase_if(bittenObjects_,
                [&](const Ref<DamageTaker>& zone) { return !zone || &zone->object() == &other.object(); });
}

void TheropodJawLock::startBiting(Collider& other, DamageTaker& zone) {
  if (!isBiting_ && lockOn(other, zone)) grip_.halveMassGap(*headRigidBody);
}

void TheropodJawLock::stopBiting() {
  for (TheropodJawLock* trigger : {this, otherJawLock.get()}) {
    if (!trigger) continue;
    trigger->clearBittenObjects();
    // The qualified call skips the virtual one, which would send the two triggers calling each
    // other without end.
    trigger->LockingBite::stopBiting();
  }
}

}  // namespace tussle
