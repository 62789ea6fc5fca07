/*
 * Plays the fight in two moves: Enter starts the run once, and from then on Engage chooses what
 * the arms do on each call. The choice rests on the distance to the target, on how upright the ape
 * is, and on a height band that picks one clip from a table. kPunches and kGuards share that band
 * as their index, so their entries must stay in the same order. Close to the target the hips also
 * get a torque of their own, whatever the arms do.
 */
#include "units/primates/KingKhung.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kBalance = Balancing::even(2000, 5);

constexpr UnitTraits kTraits{
    .vitals = {.health = 850, .deathDrag = kApeDeathDrag},
    .offGroundHeight = 3.5f,
    .mainTurnLimit = 250,
    .chestTurnLimit = 250,
    .locomotion = {.tilt = kApeTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {500, 5}},
                   .run = {.balance = kBalance, .steer = {500, 10}, .drive = {1000, 500, 4}},
                   .recovery = {.force = 3000, .speed = 10}},
    .stances = kApeStances,
    .idling = kApeIdling,
    .search = kApeSearch,
    .orders = kApeOrders,
    .voice = {.attack = {"kingKhung_attack", {2, 4}}, .holdsAtCrowd = true},
};
constexpr Primates::Frame kFrame{};

// Metres to the target. Between two ranges the arms keep what they have.
constexpr float kPunchWithin = 2;
constexpr float kGuardBeyond = 3;
constexpr float kGuardWithin = 13;
// The gap up from kGuardWithin keeps a target near the edge from flipping the arms to and fro: at
// 13.5 m neither the guard nor the swing is asked for, so the last one stays.
constexpr float kSwingArmsBeyond = 14;
constexpr float kBraceWithin = 3.5f;
constexpr Floor kPunchFloor{3, 2};
constexpr float kReadyTilt = 0.5f;

constexpr float kGuardSpeed = 1.5f;
constexpr float kGuardFade = 1;
constexpr std::string_view kSwingingArms = "HandsWalk";
/// Above its searcher, up to a metre below it, and lower.
constexpr Primates::HeightBands kBands{.edges = {0, 1}, .count = 2, .edgeGoesLower = true};
// kBands has two edges and so three bands, 0 to 2; a further edge would need a further clip in
// both tables.
constexpr std::array<std::string_view, 3> kPunches{"HandsPunchHigh", "HandsPunchLow", "HandsPunchVeryLow"};
constexpr std::array<std::string_view, 3> kGuards{"HandsPreparePunchHigh", "HandsPreparePunchLow",
                                                  "HandsPreparePunchVeryLow"};

}  // namespace

KingKhung::KingKhung() : Primates(kTraits, kFrame) {}

void KingKhung::link(Rig& rig) {
  Primates::link(rig);
  rig.requireStates("arms", kPunches);
  rig.requireStates("arms", kGuards);
  addPunchSounds(rig);
}

void KingKhung::fight(int move) {
  constexpr float kHeadFade = 0.2f;
  if (static_cast<Fight>(move) != Fight::Enter) return engage();
  runInit(kTraits.orders.run.fade, kTraits.orders.run.speed);
  armState = kSwingingArms;
  restHead(kHeadFade);
  setSubstate(Fight::Engage);
}

void KingKhung::engage() {
  // Comes before the choice of arms and does not depend on it, so the ape is braced at 3 m even
  // while it only holds its guard or leans too far to punch.
  if (distanceToTarget < kBraceWithin) balancingFrontOnly();
  const bool isReady = isUprightWithin(kReadyTilt);
  const int band = targetBand(kBands);
  if (isReady && distanceToTarget < kPunchWithin && isTargetOnFloor(kPunchFloor)) {
    punch(kPunches[band], kPunches);
  } else if (isReady && distanceToTarget > kGuardBeyond && distanceToTarget < kGuardWithin) {
    guard(kGuards[band], kGuardFade, kGuardSpeed);
  } else if (distanceToTarget > kSwingArmsBeyond) {
    // Does not ask for isReady: a tilted ape may still go back to swinging its arms, though it can
    // neither punch nor put up its guard.
    guard(kSwingingArms, kGuardFade, kTraits.orders.run.speed);
  }
}

/// Against the recoil of its own punches.
void KingKhung::balancingFrontOnly() {
  constexpr float kForce = 2000;
  constexpr float kSpeed = 10;
  constexpr float kLargestError = 10;
  const Object& hips = mainRigidBody->object();
  const float rate = hips.toLocalDirection(mainRigidBody->angularVelocity()).x;
  // The rate asked for follows the slope of the hips: 0 while they face level, and 0.5 * 10 = 5
  // when they point 30 degrees up. Only the turn about the hips' own right axis is corrected; roll
  // and yaw are left to the rest of the balancing.
  mainRigidBody->addRelativeTorque(kRight * rateCorrection(rate, hips.forward().y * kSpeed, kForce, kLargestError));
}

}  // namespace tussle
