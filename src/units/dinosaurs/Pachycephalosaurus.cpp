/*
 * Runs the fight as a loop of charge, butt and back-off, one step on each pass of
 * processFightState. Entry waits for a steady stance, startCharge draws how long the coming butt
 * lasts, charge adds up the time the head spends near the enemy, and backOff leads into
 * startCharge again. The steps share the timers and the stiffer attack drives, which charge
 * applies for a blow and which are restored before the animal walks backwards.
 */
#include "units/dinosaurs/Pachycephalosaurus.h"

#include "shell/Util.h"
#include "units/framework/damage/DamageOverride.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 4.5f};
/// Its gaits have no guard, and carry the tail with them.
constexpr Stances kStances{.areKept = false};
// Used both as the limit within which the run drives forward and as the condition for starting the
// first charge, so a change here moves both.
constexpr Tilt kSteady{0.2f, 0.2f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 600, .deathDrag = 50},
    .offGroundHeight = 2.5f,
    .orderSpacing = 1,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion =
        {.tilt = Dinosaur::kUsualTilt,
         .idle = {.balance = {600, 400, 10, 7}},
         .walk = {.balance = {600, 400, 10, 7}, .steer = {400, 3}},
         .run = {.balance = {800, 600, 10, 7}, .steer = {700, 4}, .drive = {350, 400, 7}, .drivenWithin = kSteady},
         .recovery = {.force = 1000, .speed = 5}},
    .stances = kStances,
    .idling = {.glances = {.period = {1.5f, 3}, .fade = 0.5f}, .aimsOnSight = true},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {4, 6}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 3,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = Dinosaur::kUsualTilt},
    .voice = {.attack = {"pachycephalosaurus_attack", {2, 4}}, .holdsAtCrowd = true},
};

constexpr Floor kFightFloor{1.5f, 2};
constexpr float kFade = 0.5f;
constexpr float kHeadFade = 0.2f;
constexpr RandomRange kButtLasts{1.5f, 2.5f};

constexpr std::string_view kHeadRampPosition = "HeadRampPosition";
constexpr std::string_view kHeadBodySwing = "HeadBodySwing";

}  // namespace

Pachycephalosaurus::Pachycephalosaurus() : Dinosaur(kTraits) {}

void Pachycephalosaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  tailAnimator = rig.animator("tail");
  tailFollowsStances(*tailAnimator);
  rig.requireStates("head", {kHeadRampPosition, kHeadBodySwing});
  // Its blows keep their strength whatever the editor's damage multiplier.
  destroy(propsOverrideScript->animalDamageOverride);
  // Emptied after the destroy call, which still needs the reference, so that nothing reaches the
  // destroyed override through it.
  propsOverrideScript->animalDamageOverride = {};
}

void Pachycephalosaurus::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

/// It aims at the enemy's middle, and measures from its head.
void Pachycephalosaurus::processFightState() {
  if (!trackEnemyOrLeave()) return;
  // Has to come before the switch, because charge and backOff measure through headDistance, which
  // reads the motion target set here.
  overrideMotionTarget(enemySearcher->getClosestEnemyMidPointPosition());
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      if (isUprightWithin(kSteady)) {
        // Starts the first charge from the normal drives, whatever an earlier fight left applied.
        jointStrengthControl->restore(attackDrives_);
        startCharge();
      }
      break;
    case Fight::Charge: charge(); break;
    case Fight::BackOff: backOff(); break;
  }
  voice->processAttackSounds();
}

void Pachycephalosaurus::startCharge() {
  headAnimator->crossFade(kHeadRampPosition, kHeadFade);
  runInit(kFade, kRun.speed);
  setSubstate(Fight::Charge);
  // Drawn anew for each charge, so successive butts differ in length. The count in timeRamming has
  // to go back to zero with it, or the new butt would inherit the old one's time.
  timeToRamFor = kButtLasts.draw();
  timeRamming = 0;
}

/// Against an enemy of 20 kg or less the butt never ends.
void Pachycephalosaurus::charge() {
  constexpr float kButtsWithin = 1;
  constexpr float kRamsWithin = 2;
  constexpr float kLightestBackedOffFrom = 20;
  const float distance = headDistance();
  const bool isOnFloor = isTargetOnFloor(kFightFloor);
  // Asking whether the swing is still playing keeps a blow from being restarted on every pass; a
  // new one begins only after the last has ended, if the head is still within 1.
  if (distance < kButtsWithin && isOnFloor && !headAnimator->isPlaying(kHeadBodySwing)) {
    jointStrengthControl->apply(attackDrives_);
    headAnimator->play(kHeadBodySwing);
  }
  // Counts time within 2, a wider ring than the 1 needed for a swing, so a head held off at 1.5
  // still uses up the butt. Time away from the enemy is left out but does not reset the sum: with
  // 2 s drawn, 1.2 s near, a gap and a little over 0.8 s near end it.
  if (distance < kRamsWithin && isOnFloor) timeRamming += deltaTime();
  if (timeRamming <= timeToRamFor || enemyMass() <= kLightestBackedOffFrom) return;
  headAnimator->crossFade(kHeadRampPosition, kHeadFade);
  // Undoes the stiffening before the retreat, since startCharge does not touch the drives.
  jointStrengthControl->restore(attackDrives_);
  walkBackwardsInit(kFade, 3);
  setSubstate(Fight::BackOff);
  timeWalkingBackwards = 0;
}

/// It charges again at once, upright or not, and with its neck as it is.
void Pachycephalosaurus::backOff() {
  constexpr float kLongestBackOff = 4;
  constexpr float kFarEnough = 3;
  timeWalkingBackwards += deltaTime();
  // The time limit frees an animal that cannot get clear, for instance when it is blocked or
  // followed. Otherwise it leaves at more than 3, outside the ring of 2 in which the next butt is
  // counted.
  if (timeWalkingBackwards > kLongestBackOff || headDistance() > kFarEnough) startCharge();
}

float Pachycephalosaurus::headDistance() const {
  return Util::getDistance2D(headRigidBody->position(), motionTarget->position());
}

}  // namespace tussle
