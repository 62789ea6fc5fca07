#include "units/humans/ArchieTheArcher.h"

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/Bow.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kArchieTheArcher);

constexpr Marksman::Range kRange{.stopWithin = 24,
                                 .shootWithin = 25,
                                 .backOffWithin = 11,
                                 .giveUpBeyond = 25,
                                 .fleeWithin = 5,
                                 .standAgainBeyond = 12,
                                 .fleeEndsBeyond = 9,
                                 .aimingDelay = RandomRange{1, 1.5f},
                                 .reload = {1.5f, 2}};
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAttack", "ArmsAim"}, .head = "HeadRight"},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsAim"}, .head = "HeadRight", .activity = ActivityMode::WALK}};

constexpr float kBowMass = 0.3f;

}  // namespace

ArchieTheArcher::ArchieTheArcher() : Marksman(kTraits, kRange, kPoses) {}

void ArchieTheArcher::link(Rig& rig) {
  Marksman::link(rig);
  Object& bow = rig.object("bow");
  bow_ = bow.add<Bow>(kLongbow, Archer{.animal = this,
                                       .upperBody = rig.body("upperSpine"),
                                       .palmRAngleTarget = rig.object("aim"),
                                       .arrowPositionRef = rig.object("nock"),
                                       .armsAnimator = rig.animator("arms")});
  bow_->detachedMass = kBowMass;
  bow_->looseCollider = rig.get<Collider>("bowBody");
  bow_->looseCollider->setEnabled(false);
  rig.requireStates("arms", {kLongbow.armsState});
}

void ArchieTheArcher::applyDamageMultiplier(float multiplier) {
  Marksman::applyDamageMultiplier(multiplier);
  if (bow_) bow_->damageMultiplier = multiplier;
}

void ArchieTheArcher::fire(Object& target) {
  if (bow_) bow_->shoot(target);
}

void ArchieTheArcher::cancelShot() {
  if (bow_) bow_->cancelShot();
}

}  // namespace tussle
