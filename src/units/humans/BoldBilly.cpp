/*
 * Boxes by playing punches on a cooldown and adding physical force to the power punches. closeIn
 * starts the cooldown, strike throws a punch when it has run out, and drivePowerPunch then pushes
 * the body and fist for as long as the punch is in its opening part. The arms' centres of mass
 * follow the stance: charge and closeIn set the fighting ones, while idling, walking and running
 * put the normal ones back. link must fill the arm records before any of this runs.
 */
#include "units/humans/BoldBilly.h"

#include <cmath>

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kBoldBilly);

constexpr std::string_view kStance = "ArmsFightingStance";
constexpr std::string_view kJab = "ArmsJab";
constexpr std::string_view kPowerPunch = "ArmsPowerPunch";
constexpr std::string_view kPowerPunchLow = "ArmsPowerPunchLow";
/// He boxes at a walk of his own (activity ATTACK), only an enemy on his floor, and runs up again once it draws away.
constexpr Humans::Approach kApproach{.run = {.speed = 3},
                                     .walk = {.speed = 2},
                                     .chargePoise = {.head = "HeadLeft2"},
                                     .strikePoise = {.head = "HeadLeft2"},
                                     .entryTilt = 0.2f,
                                     .strikeWithin = 1.5f,
                                     .chargeBeyond = 2.5f,
                                     .floor = Floor{1.5f, 1.5f},
                                     .rechargesAtOnce = true};

/// Seconds from closing in to the first punch, and between punches.
constexpr RandomRange kFirstPunch{0, 0.3f};
constexpr RandomRange kPunchPeriod{1.1f, 1.3f};
constexpr float kPunchWithin = 1;
/// A target further below his head than this always gets the low punch.
constexpr float kLowTarget = 0.5f;
constexpr float kJabChance = 0.2f;
/// A power punch drives through the first fifth of each pass through its state.
constexpr float kDriveShare = 0.2f;
constexpr Vec3 kHipTwist{0, -200, 0};
constexpr float kFistForce = 200;

}  // namespace

BoldBilly::BoldBilly() : Humans(kTraits) {}

void BoldBilly::link(Rig& rig) {
  Humans::link(rig);
  std::size_t arm = 0;
  // The order of the loops fixes the indexes: upper arm, then lower arm, for one side after the
  // other. Index 3 is therefore the lower arm of the second side, which drivePowerPunch pushes at
  // the right fist; another order would drive the wrong limb.
  for (const char* side : kSideEndings) {
    for (const std::string segment : {"upperArm", "lowerArm"}) {
      arms_[arm++] = {rig.body(segment + side), rig.object(segment + "COG" + side),
                      rig.object(segment + "FightingCOG" + side)};
    }
  }
  rightFist = rig.object("rightFist");
  rig.requireStates("arms", {kStance, kJab, kPowerPunch, kPowerPunchLow});
}

void BoldBilly::idleInit(float crossPhade) {
  setArmsNormalCOG();
  Humans::idleInit(crossPhade);
}

void BoldBilly::walkInit(float crossPhade, float walkSpeed) {
  setArmsNormalCOG();
  Humans::walkInit(crossPhade, walkSpeed);
}

void BoldBilly::runInit(float crossPhade, float runSpeed) {
  setArmsNormalCOG();
  Humans::runInit(crossPhade, runSpeed);
}

void BoldBilly::processFightState() {
  fightInMelee(kApproach);
}

/// In his fighting stance, at a run.
void BoldBilly::charge(const Approach& approach) {
  // The stance is taken directly and not through runInit, whose override here would put the normal
  // centres of mass back.
  setArmsFightingCOG();
  takeStance(ActivityMode::RUN, {"LegsRun", kStance}, approach.run.fade, approach.run.speed, approach.run.speed);
  headAnimator->crossFade(approach.chargePoise.head, approach.headFade);
}

/// His boxing walk.
void BoldBilly::closeIn(const Approach& approach) {
  setArmsFightingCOG();
  takeStance(ActivityMode::ATTACK, {"LegsWalk", kStance}, approach.walk.fade, approach.walk.speed, approach.walk.speed);
  headAnimator->crossFade(approach.strikePoise.head, approach.headFade);
  // The draw may be 0, so a punch can follow as soon as he is near enough.
  timeTillNextPunch_.start(kFirstPunch.draw());
}

void BoldBilly::strike() {
  // Out of reach the cooldown stays over, so he punches on the first step that brings the target
  // within 1 m. From 1.5 m down to there he only walks in.
  if (timeTillNextPunch_.isOver() && distanceToTarget < kPunchWithin) punch();
  drivePowerPunch();
}

void BoldBilly::punch() {
  timeTillNextPunch_.start(kPunchPeriod.draw());
  // With his head at 1.6 m, a target at 1 m is more than 0.5 m below and gets the low punch. One
  // at 1.2 m is not, and gets a jab one time in five and a power punch otherwise.
  const bool isLow = headRigidBody->position().y > motionTarget->position().y + kLowTarget;
  armsAnimator->play(isLow ? kPowerPunchLow : gameRandom().chance(kJabChance) ? kJab : kPowerPunch);
}

void BoldBilly::drivePowerPunch() {
  // A jab gets no push and lives on its animation alone.
  if (!armsAnimator->isPlaying(kPowerPunch) && !armsAnimator->isPlaying(kPowerPunchLow)) return;
  float cycles = 0;
  // Only the fraction of the pass counts: at 1.1 the punch is driven, at 1.5 it is left to swing
  // out.
  if (std::modf(armsAnimator->normalizedTime(), &cycles) >= kDriveShare) return;
  mainRigidBody->addRelativeTorque(kHipTwist);
  const Vec3 at = rightFist->position();
  // The direction is normalized, so the push is equally strong at any distance. It acts at the
  // fist and not at the arm's centre of mass, so the fist leads and the arm follows.
  arms_[3].body->addForceAtPosition(normalized(motionTarget->position() - at) * kFistForce, at);
}

void BoldBilly::setArmsNormalCOG() {
  for (const ArmWeight& arm : arms_) arm.body->setCenterOfMass(arm.normal->localPosition());
}

void BoldBilly::setArmsFightingCOG() {
  for (const ArmWeight& arm : arms_) arm.body->setCenterOfMass(arm.fighting->localPosition());
}

}  // namespace tussle
