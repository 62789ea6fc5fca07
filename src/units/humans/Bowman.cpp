/*
 * Gives a marksman a bow: link builds it from the weapon row, and the orders to fire or cancel are
 * passed on to it. The bow is null before link and may be gone later, so each order checks for it
 * first.
 */
#include "units/humans/Bowman.h"

#include "units/framework/kit/Rig.h"

namespace tussle {

void Bowman::link(Rig& rig) {
  Marksman::link(rig);
  const Bow::Kind& kind = *weapon_.kind;
  bow_ = rig.object(weapon_.object)
             .add<Bow>(kind, Archer{.animal = this,
                                    .upperBody = rig.body("upperSpine"),
                                    .palmRAngleTarget = rig.object("aim"),
                                    .arrowPositionRef = rig.object("nock"),
                                    .armsAnimator = rig.animator("arms")});
  bow_->detachedMass = weapon_.mass;
  bow_->looseCollider = rig.get<Collider>(weapon_.looseBody);
  // Off while he carries the bow; this collider is the body it falls as once dropped.
  bow_->looseCollider->setEnabled(false);
  if (!kind.armsState.empty()) rig.requireStates("arms", {kind.armsState});
}

void Bowman::applyDamageMultiplier(float multiplier) {
  Marksman::applyDamageMultiplier(multiplier);
  // This replaces the bow's multiplier, so repeated calls do not compound on it.
  if (bow_) bow_->damageMultiplier = multiplier;
}

void Bowman::fire(Object& target) {
  if (bow_) bow_->shoot(target);
}

void Bowman::cancelShot() {
  if (bow_) bow_->cancelShot();
}

}  // namespace tussle
