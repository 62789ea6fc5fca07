/*
 * Delivers venom on touch in two ways: a plain trigger that waits between victims, and fangs that
 * grip the body, inject once and hold on until the bite ends. Both look for a hit zone of another
 * team and pass the dose to the victim's inflicter.
 */
#include "units/framework/venom/VenomInjector.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"

namespace tussle {

void IVenomInjector::injectVenom(const DamageTaker& damageTaker) const {
  const Ref<IAnimal>& victim = damageTaker.getAnimalScript();
  if (victim && victim->isAlive()) VenomInflicter::poison(*victim, venomType, venomTopUpRate);
}

VenomTouch::VenomTouch(IAnimal& owner, VenomType type, float dose, float betweenVictims)
    : animalScript(owner), betweenVictims_(betweenVictims) {
  venomType = type;
  venomTopUpRate = dose;
}

void VenomTouch::onTriggerEnter(Collider& other) {
  if (!nextVictim_.isOver() || !animalScript) return;
  DamageTaker* zone = findEnemyZone(other, animalScript->getTeam());
  if (!zone) return;
  nextVictim_.start(betweenVictims_);
  onTouch(*zone);
  injectVenom(*zone);
}

void VenomInjector::onTriggerEnter(Collider& other) {
  if (isPiercing_ || !isRunning() || !isVenomReady() || !animalScript) return;
  if (DamageTaker* zone = findEnemyZone(other, animalScript->getTeam())) startPiercing(other, *zone);
}

void VenomInjector::startPiercing(Collider& other, DamageTaker& damageTaker) {
  // Ends a bite still under way, so that its grip and blood flow are not left behind. Readiness is
  // tested in `onTriggerEnter`, not here, so a direct caller must check it.
  stopPiercing();
  // When the grip does not take, the fangs stay free and no venom goes in.
  if (!grip_.take(other, damageTaker, *piercerRigidBody, breakForce)) return;
  isPiercing_ = true;
  if (blood) blood->startBloodFlow(damageTaker.getBloodType());
  injectVenom(damageTaker);
  grip_.halveMassGap(*piercerRigidBody);
  bite_.start(pierceTime.draw());
}

void VenomInjector::stopPiercing() {
  // Repeated calls are harmless: blood, grip and reload are touched just once for each bite, so
  // disabling idle fangs starts no reload.
  if (!std::exchange(isPiercing_, false)) return;
  if (blood) blood->stopBloodFlow();
  grip_.letGo();
  reload_.start(venomReloadTime);
}

void VenomInjector::fixedUpdate() {
  if (isPiercing_ && (!grip_.isVictimAlive() || bite_.isOver())) stopPiercing();
}

}  // namespace tussle
