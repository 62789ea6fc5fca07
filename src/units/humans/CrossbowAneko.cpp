#include "units/humans/CrossbowAneko.h"

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/Bow.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCrossbowAneko);

constexpr Marksman::Range kRange{.stopWithin = 30,
                                 .shootWithin = 30,
                                 .backOffWithin = 15,
                                 .giveUpBeyond = 32,
                                 .fleeWithin = 9,
                                 .standAgainBeyond = 20,
                                 .fleeEndsBeyond = 12,
                                 .fleesFromBelow = true,
                                 .aimingDelay = RandomRange{0.5f, 1},
                                 .reload = {2.7f, 3.2f}};
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAttack", "ArmsAim"}},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsAim"}, .activity = ActivityMode::WALK}};

constexpr float kCrossbowMass = 0.5f;

}  // namespace

CrossbowAneko::CrossbowAneko() : Marksman(kTraits, kRange, kPoses) {}

void CrossbowAneko::link(Rig& rig) {
  Marksman::link(rig);
  crossbow_ = rig.object("crossbow")
                  .add<Bow>(kCrossbow, Archer{.animal = this,
                                              .upperBody = rig.body("upperSpine"),
                                              .palmRAngleTarget = rig.object("aim"),
                                              .arrowPositionRef = rig.object("nock"),
                                              .armsAnimator = rig.animator("arms")});
  crossbow_->detachedMass = kCrossbowMass;
  crossbow_->looseCollider = rig.get<Collider>("crossbowBody");
  crossbow_->looseCollider->setEnabled(false);
}

void CrossbowAneko::applyDamageMultiplier(float multiplier) {
  Marksman::applyDamageMultiplier(multiplier);
  if (crossbow_) crossbow_->damageMultiplier = multiplier;
}

void CrossbowAneko::fire(Object& target) {
  if (crossbow_) crossbow_->shoot(target);
}

void CrossbowAneko::cancelShot() {
  if (crossbow_) crossbow_->cancelShot();
}

}  // namespace tussle
