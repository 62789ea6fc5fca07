/*
 * Runs the fight of a limbless crawler as a chain of states: run in, rear, lunge, and begin again
 * if nothing is caught. A hold by the jaws breaks into the chain from any other state and leads to
 * shaking, a pause and a new approach. Its stance override keeps the tail in step with the gait
 * and decides whether the joints are stiff or limp, so movement and attack both have to go through
 * takeStance.
 */
#include "units/crawlers/ground/BladeWorm.h"

#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{500, 300, 10, 5};
constexpr float kFade = 0.5f;
constexpr float kOrderFade = 0.3f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 900},
    .offGroundHeight = 4,
    .orderSpacing = 1.5f,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {400, 3}, .drive = {350, 200, 3}},
                   .run = {.balance = kBalance, .steer = {700, 5}, .drive = {900, 300, 5}}},
    .stances = Crawler::kNoLimbs,
    .idling = {.fade = kFade, .aimsOnSight = true},
    .search = {.firstPause = {1, 3}, .offset = {4, 6}, .walk = {.fade = kOrderFade}, .pause = {3, 5}},
    .orders = {.run = {.speed = 4, .fade = kOrderFade},
               .walk = {.fade = kOrderFade},
               .floor = Floor{0, 1},
               .headFade = Crawler::kHeadFade},
    .voice = {.attack = {"bladeWorm_attack"}},
};

// The tail has no entry here; takeStance picks its state.
constexpr AnimatorState kRestingStates[] = {{"head", "HeadIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeglessRighting{},
                                  .restingStates = kRestingStates,
                                  .aimsAtMiddleOfSmallPrey = true,
                                  .lunge = {.burst = 10000, .push = 2500, .steeringForce = 5000, .duration = 2},
                                  .neckShake = {.sideways = 5000, .down = 500, .period = 0.6f},
                                  .attackVolume = 0.6f};

constexpr float kStrikeWithin = 7;
constexpr Floor kStrikeFloor{5, 5};
// Seconds.
constexpr float kRearTime = 0.5f;
constexpr float kPauseTime = 1.2f;
constexpr float kHoldingDrag = 3;

constexpr std::string_view kHeadOpen = "HeadOpen";
constexpr std::string_view kHeadMunch = "HeadMunch";
constexpr std::string_view kTailJumpPosition = "TailJumpPosition";
constexpr std::string_view kTailIdle = "TailIdle";
constexpr std::string_view kTailWalk = "TailWalk";
constexpr std::string_view kTailRun = "TailRun";

/// The tail crawls at the pace of the gait, and lies still while the head attacks.
std::string_view tailStateFor(ActivityMode activity) {
  switch (activity) {
    case ActivityMode::WALK: return kTailWalk;
    case ActivityMode::RUN: return kTailRun;
    default: return kTailIdle;
  }
}

}  // namespace

BladeWorm::BladeWorm() : Crawler(kTraits, kCrawling) {}

void BladeWorm::link(Rig& rig) {
  Crawler::link(rig);
  tailAnimator = rig.animator("tail");
  neckBone = rig.body("bone0");
  jawBite = rig.get<ClawHook>("jawBite");
  rig.requireStates("head", {kHeadOpen, kHeadMunch});
  rig.requireStates("tail", {kTailJumpPosition, kTailIdle, kTailWalk, kTailRun});
}

void BladeWorm::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      // Both must hold in the same call: near enough and upright. Until then it stays in Approach.
      if (!isTargetWithin(kStrikeWithin, kStrikeFloor) || !isUprightWithin(kTilt)) break;
      headAnimator->crossFade(kHeadOpen, kFade);
      tailAnimator->crossFade(kTailJumpPosition, kFade);
      setSubstate(Fight::Rear);
      break;
    case Fight::Rear:
      if (!hasLasted(kRearTime)) break;
      // The joints go limp only now, since rearing needs them stiff.
      attackInit(kFade);
      playAttackSound();
      setSubstate(Fight::Lunge);
      break;
    case Fight::Lunge:
      // A lunge that is over without a hold starts the approach again.
      if (lunge(*mainRigidBody, mainRigidBody->position())) setSubstate(Fight::Enter);
      break;
    case Fight::Shake:
      if (shakeUntilLetGo(*neckBone, *jawBite, kFade)) setSubstate(Fight::Pause);
      break;
    case Fight::Pause:
      if (hasLasted(kPauseTime)) setSubstate(Fight::Enter);
      break;
  }
  // Comes after the switch, so a catch wins over whatever state was set above. If the lunge ends
  // in the very call in which the jaws grip, Enter is replaced by Shake. Leaving out Shake itself
  // keeps attackInit from restarting its fades on every call.
  if (subStateAs<Fight>() != Fight::Shake && jawBite->isPiercing()) {
    attackInit(kFade);
    setSubstate(Fight::Shake);
  }
}

void BladeWorm::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                           float armsSpeed) {
  Crawler::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
  tailAnimator->crossFade(tailStateFor(activity), crossPhade);
  tailAnimator->speed = legsSpeed;
  // Strength is tied to the activity, so the next stance that is not an attack stiffens the worm
  // again, and no state has to undo the limpness itself.
  if (activity == ActivityMode::ATTACK) {
    jointStrengthControl->breakLimbsTemporarily();
  } else {
    jointStrengthControl->restoreLimbsStrength();
  }
}

void BladeWorm::attackInit(float crossPhade) {
  // Takes the idle stance under the ATTACK activity, which sends the tail to its idle state and
  // makes the joints limp. Used for the lunge as well as for the hold.
  takeStance(ActivityMode::ATTACK, traits().stances.idle, crossPhade, 1, 1);
  // Played after the stance, so that the munching is the last word on the head's animation.
  headAnimator->crossFade(kHeadMunch, crossPhade);
  mainRigidBody->setDrag(kHoldingDrag);
}

}  // namespace tussle
