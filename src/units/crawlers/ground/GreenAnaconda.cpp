/*
 * Drives a limbless crawler through approach, coil, lunge and wrap, with a pause after it loses
 * its hold. The strength of the body's joints changes along the way: limp while it moves or
 * lunges, and under the wrap drives while it coils or holds. fight() steps the states, and a bite
 * leads to wrap() from whichever other state it happens in. link() must run before the fight, as
 * it supplies the jaw hook and the drive profile, and it also adds the Slither component that
 * winds the skin.
 */
#include "units/crawlers/ground/GreenAnaconda.h"

#include "units/crawlers/ground/Slither.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{1000, 2000, 10, 10};
constexpr Steering kSteering{1500, 7};
constexpr float kSlowFade = 1;
constexpr float kFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 500},
    .offGroundHeight = 5,
    .orderSpacing = 2,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = kSteering, .drive = {1000, 500, 1.25f}},
                   .run = {.balance = kBalance, .steer = kSteering, .drive = {1000, 500, 3}}},
    .stances = Crawler::kNoLimbs,
    .idling = {.fade = kSlowFade, .aimsOnSight = true},
    .search = {.firstPause = {3, 5},
               .offset = {3.5f, 5},
               .walk = {.fade = kSlowFade},
               .arrival = 0.5f,
               .pause = {4, 6},
               .entryFade = kSlowFade,
               .stopFade = kSlowFade},
    .orders = {.run = {.fade = kSlowFade},
               .walk = {.fade = kSlowFade},
               .arrival = 0.5f,
               .floor = Floor{0.5f, 0.5f},
               .headFade = Crawler::kHeadFade},
    .voice = {.attack = {"anaconda_attack"}},
};

// The body has no entry here, because takeStance() chooses its pose.
constexpr AnimatorState kRestingStates[] = {{"head", "HeadIdle"}, {"jaw", "JawIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeglessRighting{.pushUp = 100},
                                  .restingStates = kRestingStates,
                                  .aimsAtMiddleOfSmallPrey = true,
                                  .lunge = {.burst = 2000, .push = 500, .steeringForce = 5000, .duration = 2},
                                  .attackVolume = 0.5f};

constexpr float kStrikeWithin = 6;
constexpr Floor kStrikeFloor{4, 4};
// Seconds.
constexpr float kCoilTime = 0.5f;
constexpr float kPauseTime = 2;

constexpr std::array<std::string_view, 2> kBodyIdle{"BodyIdle1", "BodyIdle2"};
constexpr std::string_view kBodyStraight = "BodyStraight";
constexpr std::string_view kBodyCoil = "BodyCoil";
constexpr std::string_view kBodyWrap = "BodyWrap";
constexpr std::string_view kHeadBiting = "HeadBiting";
constexpr std::string_view kJawOpen = "JawOpen";
constexpr std::string_view kJawClose = "JawClose";

}  // namespace

GreenAnaconda::GreenAnaconda() : Crawler(kTraits, kCrawling) {}

void GreenAnaconda::link(Rig& rig) {
  Crawler::link(rig);
  bodyAnimator = rig.animator("body");
  jawAnimator = rig.animator("jaw");
  jawBite = rig.get<ClawHook>("jawBite");
  wrapDrives_ = rig.driveProfile("wrap");
  object().add<Slither>(*this, rig, Slither::Waves{.length = 2.7f, .amplitude = 0.3f});
  rig.requireStates("body", kBodyIdle);
  rig.requireStates("body", {kBodyStraight, kBodyCoil, kBodyWrap});
  rig.requireStates("head", {kHeadBiting});
  rig.requireStates("jaw", {kJawOpen, kJawClose});
}

void GreenAnaconda::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                               float armsSpeed) {
  Crawler::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
  // Only the idle stance gives the joints their strength back. Every other activity leaves the
  // body limp and straight, to be pulled along.
  if (activity == ActivityMode::IDLE) {
    jointStrengthControl->restoreLimbsStrength();
    bodyAnimator->crossFade(gameRandom().pick(kBodyIdle), crossPhade);
  } else {
    jointStrengthControl->breakLimbsTemporarily();
    bodyAnimator->crossFade(kBodyStraight, crossPhade);
  }
}

void GreenAnaconda::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      if (isTargetWithin(kStrikeWithin, kStrikeFloor)) coil();
      break;
    case Fight::Coil:
      if (!hasLasted(kCoilTime)) break;
      playAttackSound();
      // Undoes the wrap drives that coil() applied, so that the body trails loosely behind the
      // head during the lunge.
      jointStrengthControl->breakLimbsTemporarily();
      setSubstate(Fight::Lunge);
      break;
    case Fight::Lunge: strike(); break;
    case Fight::Wrap:
      // The hold has no time limit of its own; it ends when the jaws no longer pierce anything.
      if (jawBite->isPiercing()) break;
      idleInit(kSlowFade);
      setSubstate(Fight::Pause);
      break;
    case Fight::Pause:
      if (hasLasted(kPauseTime)) setSubstate(Fight::Enter);
      break;
  }
  // Runs after the switch, so a bite during the lunge, or even in the pause, becomes a wrap in the
  // same step. Wrap itself is left out, or the crossfades would be started again on each step of
  // the hold.
  if (subStateAs<Fight>() != Fight::Wrap && jawBite->isPiercing()) wrap();
}

void GreenAnaconda::coil() {
  constexpr float kQuickFade = 0.2f;
  // The idle comes first, so that the poses and joint drives set below have the last word over
  // whatever it sets.
  idleInit(kSlowFade);
  headAnimator->crossFade(kHeadBiting, kFade);
  bodyAnimator->crossFade(kBodyCoil, kQuickFade);
  jawAnimator->crossFade(kJawOpen, kFade);
  jointStrengthControl->apply(wrapDrives_);
  setSubstate(Fight::Coil);
}

void GreenAnaconda::strike() {
  constexpr float kBrakesFrom = 1;
  constexpr float kBrakingDrag = 3;
  const bool isOver = lunge(*mainRigidBody, mainRigidBody->worldCenterOfMass());
  // The lunge is given 2 seconds in the traits, so the drag rises for its second half. A strike
  // that ends without a bite goes back to Enter and a new run.
  if (timeInState > kBrakesFrom) mainRigidBody->setDrag(kBrakingDrag);
  if (isOver) setSubstate(Fight::Enter);
}

void GreenAnaconda::wrap() {
  // Applied again because the body went limp when the lunge began.
  jointStrengthControl->apply(wrapDrives_);
  bodyAnimator->crossFade(kBodyWrap, kFade);
  jawAnimator->crossFade(kJawClose, kFade);
  setSubstate(Fight::Wrap);
}

}  // namespace tussle
