/*
 * Sets up a Marksman with a shotgun, leaving movement and the timing of shots to the base class.
 * link() lets the base link first, then attaches the gun with the arm and aim object it needs, and
 * fire() shoots at the place where the target is at that moment.
 */
#include "units/humans/SlowMo.h"

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/guns/HandGuns.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kSlowMo);

// As the enemy draws off, each state ends farther out than it began: 30 and 32, 12 and 13, 6 and
// 9. The gaps keep him from wavering at a border.
constexpr Marksman::Range kRange{.stopWithin = 30,
                                 .shootWithin = 30,
                                 .backOffWithin = 12,
                                 .giveUpBeyond = 32,
                                 .fleeWithin = 6,
                                 .standAgainBeyond = 13,
                                 .fleeEndsBeyond = 9,
                                 .cancelsShot = false,
                                 .aimingDelay = RandomRange{1.25f, 2},
                                 .reload = {2.25f, 3},
                                 .stiffens = false};
constexpr Marksman::Poses kPoses{
    .aim = {.stance = {"LegsIdleAttack", "ArmsAim"}, .head = "HeadRight2"},
    .backOff = {.stance = {"LegsWalkBackwards", "ArmsAim"}, .head = "HeadRight2", .activity = ActivityMode::WALK}};

constexpr float kGunMass = 0.5f;

}  // namespace

SlowMo::SlowMo() : Marksman(kTraits, kRange, kPoses) {}

void SlowMo::link(Rig& rig) {
  Marksman::link(rig);
  shotgun_ = Shotgun::addTo(
      rig.object("gun"),
      GunHolder{.animal = this, .rightArm = rig.body("lowerArmR"), .palmRAngleTarget = rig.object("aim")});
  shotgun_->detachedMass = kGunMass;
}

void SlowMo::fire(Object& target) {
  // Without a gun he fires nothing.
  if (shotgun_) shotgun_->shoot(target.position());
}

}  // namespace tussle
