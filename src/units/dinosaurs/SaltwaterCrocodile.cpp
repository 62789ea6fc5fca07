#include "units/dinosaurs/SaltwaterCrocodile.h"

#include <array>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kBalance = Balancing::even(500, 5);
constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 5};
/// Every stance also strengthens its limbs again, so that it stands firm after a fall.
constexpr Stances kStances = [] {
  Stances stances = Dinosaur::kReptileStances;
  stances.restoreLimbs = true;
  return stances;
}();

constexpr UnitTraits kTraits{
    .vitals = {.health = 700},
    .offGroundHeight = 3,
    .orderSpacing = 2,
    .mainTurnLimit = 45,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {1000, 2}, .drive = {600, 200, 3}},
                   .run = {.balance = kBalance, .steer = {1200, 9}, .drive = {1200, 400, 5}},
                   .tipsOver = false,
                   .rightingTorque = 1000,
                   .leadsWithHead = true},
    .stances = kStances,
    .idling = {.aimsOnSight = true},
    .search = {.firstPause = {2, 4}, .offset = {6, 9}, .walk = kWalk, .pause = {6, 9}},
    .orders = Dinosaur::crocodilianOrders(kRun, kWalk, Floor{0, 1}, 4),
    .voice = {.attack = {"saltwaterCrocodile_attack", {2, 4}}, .holdsAtCrowd = true},
};

constexpr Floor kFightFloor{1, 1};
constexpr float kFade = 0.5f;
constexpr float kVoiceVolume = 0.5f;

constexpr std::string_view kHeadAttackPose = "HeadAttackPose";
constexpr std::array<std::string_view, 3> kStrikes{"HeadAttackStraight", "HeadAttackLeftTilt", "HeadAttackRightTilt"};

}  // namespace

SaltwaterCrocodile::SaltwaterCrocodile() : Dinosaur(kTraits) {}

void SaltwaterCrocodile::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  tailFollowsStances(rig.animator("tail"));
  rig.requireStates("head", {kHeadAttackPose});
  rig.requireStates("head", kStrikes);
}

/// Distances are measured from the head.
void SaltwaterCrocodile::processFightState() {
  if (!trackEnemyOrLeave()) return;
  const float distance = Util::getDistance2D(headRigidBody->position(), motionTarget->position());
  switch (subStateAs<Fight>()) {
    case Fight::Approach:
      runInit(kRun.fade, kRun.speed);
      setSubstate(Fight::CloseIn);
      break;
    case Fight::CloseIn: closeIn(distance); break;
    case Fight::Snap: snap(distance); break;
    case Fight::Hold: hold(); break;
  }
  if (subStateAs<Fight>() != Fight::Hold && jawBite_->isPiercing()) {
    idleInit(kFade);
    bodyShakeState = Shake::Choose;
    setSubstate(Fight::Hold);
  }
  voice->processAttackSounds(kVoiceVolume);
}

void SaltwaterCrocodile::closeIn(float distance) {
  constexpr float kSnapsWithin = 4;
  if (distance >= kSnapsWithin || !isTargetOnFloor(kFightFloor)) return;
  headAnimator->crossFade(kHeadAttackPose, kFade);
  setSubstate(Fight::Snap);
}

/// It keeps running at the target as it strikes. A strike starts only once the last has returned to the pose.
void SaltwaterCrocodile::snap(float distance) {
  constexpr float kGivesUpBeyond = 5;
  if (headAnimator->currentState() == kHeadAttackPose) headAnimator->play(gameRandom().pick(kStrikes));
  if (distance > kGivesUpBeyond || !isTargetOnFloor(kFightFloor)) setSubstate(Fight::Approach);
}

/// Only a bite on a part of more than a tenth of the victim is rolled. Both masses are those of the moment of the bite,
/// so a victim that has died or gone since is measured as it was.
void SaltwaterCrocodile::hold() {
  constexpr float kRolledShare = 0.1f;
  const float victimMass = jawBite_->getPiercedAnimalMass();
  bodyShake(victimMass > 0 && jawBite_->getPiercedRigidBodyMass() / victimMass > kRolledShare);
  if (!jawBite_->isPiercing()) setSubstate(Fight::Approach);
}

void SaltwaterCrocodile::bodyShake(bool boneHeavyEnough) {
  constexpr float kRollTorque = 10'000;
  constexpr float kShakeLasts = 3.5f;
  constexpr float kRollLasts = 3;
  const float t = timeInBodyShakeState;
  switch (bodyShakeState) {
    case Shake::Choose:
      timeInBodyShakeState = 0;
      bodyShakeState = boneHeavyEnough
                           ? gameRandom().pick(std::array{Shake::Sideways, Shake::RollRight, Shake::RollLeft})
                           : Shake::Sideways;
      break;
    case Shake::Sideways:
      shakeSideways();
      if (t > kShakeLasts) bodyShakeState = Shake::Choose;
      break;
    case Shake::RollRight:
    case Shake::RollLeft:
      roll(bodyShakeState == Shake::RollRight ? kRollTorque : -kRollTorque);
      if (t > kRollLasts) bodyShakeState = Shake::Choose;
      break;
    case Shake::None: break;
  }
  timeInBodyShakeState += deltaTime();
}

/// Six jerks of a quarter second, one each half second, first to the right.
void SaltwaterCrocodile::shakeSideways() {
  constexpr float kTorque = 50'000;
  constexpr float kJerkEvery = 0.5f;
  constexpr float kJerkLasts = 0.25f;
  constexpr int kJerks = 6;
  const float t = timeInBodyShakeState;
  const int jerk = static_cast<int>(t / kJerkEvery);
  const float into = t - jerk * kJerkEvery;
  const bool isJerking = jerk == 0 ? t < kJerkLasts : into > 0 && into < kJerkLasts;
  if (jerk >= kJerks || !isJerking) return;
  chestRigidBody->addTorque(kUp * (jerk % 2 == 0 ? kTorque : -kTorque));
}

/// About the chest's own length, for the first two seconds.
void SaltwaterCrocodile::roll(float torque) {
  constexpr float kRollsFor = 2;
  if (timeInBodyShakeState < kRollsFor) chestRigidBody->addRelativeTorque(kForward * torque);
}

}  // namespace tussle
