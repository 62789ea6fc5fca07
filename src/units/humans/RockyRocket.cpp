/*
 * Sets up a Marksman through constant tables and gives it a rocket pack as its weapon. link() lets
 * the base class link first, then adds the pack to the rig and fills in its rockets, loose mass
 * and collider. fire() only passes the target on, so the shot itself is the pack's work.
 */
#include "units/humans/RockyRocket.h"

#include "engine/physics/Collider.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/hand/RocketsBackpack.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kRockyRocket);

// Each distance that ends a state lies beyond the one that starts it: 40 and 42, 16 and 19, 9 and
// 11. Keep these gaps, or a small shift at the border could flip him back and forth. Equal ends in
// the reload range leave no random spread.
constexpr Marksman::Range kRange{.stopWithin = 40,
                                 .shootWithin = 40,
                                 .backOffWithin = 16,
                                 .giveUpBeyond = 42,
                                 .fleeWithin = 9,
                                 .standAgainBeyond = 19,
                                 .fleeEndsBeyond = 11,
                                 .cancelsShot = false,
                                 .reload = {6, 6},
                                 .aimsHand = false,
                                 .stiffens = false,
                                 .facesEnemyAlways = true};
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAndAttack", "ArmsIdleAndAttack"}, .activity = ActivityMode::WALK},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsWalkBackwards"}, .activity = ActivityMode::WALK},
    .fleeRuns = false,
    .fleeSpeed = 2.5f};

constexpr float kBackpackMass = 1.5f;
constexpr std::string_view kTubes = "backpack";

}  // namespace

RockyRocket::RockyRocket() : Marksman(kTraits, kRange, kPoses) {}

void RockyRocket::link(Rig& rig) {
  Marksman::link(rig);
  rig.requireStates(kTubes, {"BackpackArmUp", "BackpackArmDown"});
  rocketsBackpack_ = rig.object("pack").add<RocketsBackpack>(*this, rig.animator(kTubes));
  rocketsBackpack_->rocketRefs = {addModel(rig.object("rocketR"), "weapons/rocket"),
                                  addModel(rig.object("rocketL"), "weapons/rocket")};
  // The rocket models start hidden on the pack.
  for (const Ref<Object>& rocket : rocketsBackpack_->rocketRefs) rocket->setActive(false);
  rocketsBackpack_->detachedMass = kBackpackMass;
  rocketsBackpack_->looseCollider = rig.get<Collider>("packBody");
  rocketsBackpack_->looseCollider->setEnabled(false);
}

void RockyRocket::fire(Object& target) {
  // Without a pack the call does nothing.
  if (rocketsBackpack_) rocketsBackpack_->shoot(target);
}

}  // namespace tussle
