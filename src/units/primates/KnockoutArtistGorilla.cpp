/*
 * Plays the fight in two moves: Enter sets the running stance with the highest guard, then Engage
 * runs on each call. Engage turns the target's depth into a pose, fits the guard to it, tries a
 * punch, tries a kick, and last adds the forces that go with a punch. Arms and legs are driven
 * apart, so a kick does not wait for the arms. What is being played is read back from the
 * animators, while the guard's pose and the pause between punches are kept as fields.
 */
#include "units/primates/KnockoutArtistGorilla.h"

#include <algorithm>

#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kBalance = Balancing::even(1000, 5);

constexpr UnitTraits kTraits{
    .vitals = {.health = 400, .deathDrag = kApeDeathDrag},
    .offGroundHeight = 3,
    .mainTurnLimit = 250,
    .chestTurnLimit = 250,
    .locomotion = {.tilt = kApeTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {400, 5}},
                   .run = {.balance = kBalance, .steer = {500, 10}, .drive = {350, 150, 4}},
                   .recovery = {.force = 1000, .speed = 7}},
    .stances = kApeStances,
    .idling = kApeIdling,
    .search = {.offset = {2, 4},
               .walk = kApeWalk,
               .arrival = 0.5f,
               .pause = {3, 6},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = {.within = 2, .slope = 0.25f, .base = 1}},
    .orders = kApeOrders,
    .voice = {.attack = {"knockoutGorilla_attack", {2, 4}}, .holdsAtCrowd = true},
};
constexpr Primates::Frame kFrame{.callsOutOnLoss = true};

constexpr Pace kCharge{.speed = 3};
constexpr std::string_view kEntryHead = "HeadLeft2";
constexpr float kHeadFade = 0.2f;
constexpr float kGuardFade = 0.5f;

/// From the target at the searcher's height down to 1.2 m below it.
constexpr Primates::HeightBands kBands{.edges = {0.6f, 0.9f, 1.2f}, .count = 3};
// Three edges in kBands make four poses, and this table and kPunches are both indexed by them,
// highest first. A target 0.7 m down lies between 0.6 and 0.9 and gets pose 1, the first of the
// low clips.
constexpr std::array<std::string_view, 4> kGuards{"HandsPrepareForPunch", "HandsPrepareForPunchLow",
                                                  "HandsPrepareForPunchLow2", "HandsPrepareForPunchLow3"};
constexpr std::array<std::string_view, 4> kPunches{"HandsPunch", "HandsPunchLow", "HandsPunchLow2", "HandsPunchLow3"};
/// A target deeper than this is kicked, never punched.
constexpr float kTooLowToPunch = 1.5f;
constexpr float kPunchWithin = 1;
constexpr Floor kPunchFloor{2.5f, 2};
constexpr float kPunchTilt = 0.3f;
/// Seconds between punches.
constexpr float kPunchPause = 4;

constexpr std::string_view kKick = "LegsKick";
constexpr float kKickWithin = 0.7f;
constexpr float kKickStopsBeyond = 1;
constexpr Floor kKickFloor{2, 2};

/// While a punch plays, the hips hold and turn into it.
constexpr Balancing kPunchBalance = Balancing::even(1000, 5);
constexpr float kPunchTwist = -5000;

}  // namespace

KnockoutArtistGorilla::KnockoutArtistGorilla() : Primates(kTraits, kFrame) {}

void KnockoutArtistGorilla::link(Rig& rig) {
  Primates::link(rig);
  rig.requireStates("arms", kGuards);
  rig.requireStates("arms", kPunches);
  rig.requireStates("legs", {kKick});
  rig.requireStates("head", {kEntryHead});
}

void KnockoutArtistGorilla::fight(int move) {
  if (static_cast<Fight>(move) != Fight::Enter) return engage();
  takeStance(ActivityMode::RUN, {kTraits.stances.run.legs, kGuards[0]}, kCharge.fade, kCharge.speed, kCharge.speed);
  headAnimator->crossFade(kEntryHead, kHeadFade, 0);
  // Must match the kGuards[0] given to the stance above; with an old pose left here, lowerGuard()
  // could take the wanted guard for the one already shown and skip the fade.
  punchingPose_ = 0;
  setSubstate(Fight::Engage);
}

void KnockoutArtistGorilla::engage() {
  const int pose = targetBand(kBands);
  // The guard and the punch share the arms' animator, so a fade to another guard during a punch
  // would cut the punch short.
  if (!isPunching()) lowerGuard(pose);
  if (distanceToTarget < kPunchWithin && isTargetOnFloor(kPunchFloor) && isUprightWithin(kPunchTilt)) {
    throwPunch(pose);
  }
  kick();
  if (!isPunching()) return;
  // From here on the work is for a running punch only: the extra balance and the twist are added
  // on each call until the arms leave the punch clip.
  balancing(kPunchBalance);
  mainRigidBody->addRelativeTorque(kUp * kPunchTwist);
}

void KnockoutArtistGorilla::lowerGuard(int pose) {
  if (pose == punchingPose_) return;
  // Remembering the pose starts the fade once per change; without it each call would begin the
  // same fade anew.
  punchingPose_ = pose;
  armsAnimator->crossFade(kGuards[pose], kGuardFade);
}

void KnockoutArtistGorilla::throwPunch(int pose) {
  // The pause starts before the depth is looked at, so the branch below has to take it back.
  // Otherwise a target 1.6 m down would cost four seconds without a punch. At 1.4 m the pause
  // stands and pose 3 is punched.
  if (!nextPunch_.tryStart(kPunchPause)) return;
  // Nothing to punch down there: the next chance comes at once.
  if (targetDepth() > kTooLowToPunch) return nextPunch_.clear();
  armsAnimator->play(kPunches[pose]);
}

void KnockoutArtistGorilla::kick() {
  const bool isKicking = legsAnimator->isPlaying(kKick);
  // The depth test is the counterpart of the one in throwPunch(): at 1.6 m down only the kick is
  // open, at 1.5 m or less only the punch.
  if (distanceToTarget < kKickWithin && targetDepth() > kTooLowToPunch && isTargetOnFloor(kKickFloor)) {
    if (!isKicking) legsAnimator->play(kKick);
  } else if (distanceToTarget > kKickStopsBeyond && isKicking) {
    // Distance alone ends a kick. A target that rises but stays within 1 m leaves the kick clip
    // playing.
    legsAnimator->play(kTraits.stances.run.legs);
  }
}

bool KnockoutArtistGorilla::isPunching() const {
  // Asks the animator instead of keeping a flag, so the answer turns false by itself once the arms
  // play something other than a punch clip.
  return std::ranges::count(kPunches, armsAnimator->currentState()) > 0;
}

}  // namespace tussle
