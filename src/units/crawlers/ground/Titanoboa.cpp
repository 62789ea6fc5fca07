/*
 * Drives a limbless crawler that lifts its head before it strikes, then shakes whatever its jaws
 * hold. fight() moves from approach to rear, lunge, shake and pause, and a strike that misses goes
 * back to the run. Lifting and lunging act on the main body, while the shake works on a separate
 * neck body, and link() has to find these parts first. The jaw hook is checked after each step's
 * state, so a bite can cut short whatever else is going on.
 */
#include "units/crawlers/ground/Titanoboa.h"

#include "units/crawlers/ground/Slither.h"
#include "units/framework/core/Ground.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{1000, 500, 10, 5};
constexpr float kSlowFade = 1;
constexpr float kFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 2100},
    .offGroundHeight = 12,
    .orderSpacing = 4,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {3000, 4}, .drive = {7000, 2000, 2}},
                   .run = {.balance = kBalance, .steer = {3000, 6}, .drive = {12000, 3000, 4}}},
    .stances = Crawler::kNoLimbs,
    .idling = {.fade = kSlowFade, .aimsOnSight = true},
    .search = {.firstPause = {2, 4},
               .offset = {5, 8},
               .walk = {.fade = kSlowFade},
               .pause = {5, 8},
               .entryFade = kSlowFade,
               .stopFade = kSlowFade},
    .orders = {.run = {.fade = kSlowFade},
               .walk = {.fade = kSlowFade},
               .headFade = Crawler::kHeadFade,
               .straightLine = true},
    .voice = {.attack = {"titanoboa_attack"}},
};

constexpr AnimatorState kRestingStates[] = {{"body", "BodyIdle"}, {"head", "HeadIdle"}, {"jaw", "JawIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeglessRighting{.pushUp = 500},
                                  .restingStates = kRestingStates,
                                  .aimsAtMiddleOfSmallPrey = true,
                                  .lunge = {.burst = 50000, .push = 10000, .steeringForce = 20000, .duration = 2},
                                  .neckShake = {.sideways = 35000, .down = 10000, .period = 1}};

/// Metres to the target, counting its height too.
constexpr float kRearWithin = 10;
/// Newtons that lift the head, until it is this many metres above the ground, as far down as the look goes.
constexpr float kRearingForce = 10000;
constexpr float kStrikeHeight = 2.5f;
constexpr float kGroundLook = 50;
constexpr float kBrakingDrag = 3;
constexpr float kPauseTime = 2;

constexpr std::string_view kHeadOpen = "HeadOpen";
constexpr std::string_view kJawOpen = "JawOpen";

}  // namespace

Titanoboa::Titanoboa() : Crawler(kTraits, kCrawling) {}

void Titanoboa::link(Rig& rig) {
  Crawler::link(rig);
  neckBone = rig.body("bone2");
  pullPosition = rig.object("pullPosition");
  jawAnimator = rig.animator("jaw");
  jawBite = rig.get<ClawHook>("jawBite");
  // Waves twice as long and as wide as the green anaconda's. Slither keeps half a wave calm behind
  // the head, which is 2.7 m here at scale 1.
  object().add<Slither>(*this, rig, Slither::Waves{.length = 5.4f, .amplitude = 0.6f});
  rig.requireStates("head", {kHeadOpen});
  rig.requireStates("jaw", {kJawOpen});
}

void Titanoboa::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      // The height counts in full: a target 8 m away and 7 m up is about 10.6 m off, and does not
      // yet make the snake rear.
      if (length(motionTarget->position() - mainRigidBody->position()) >= kRearWithin) break;
      headAnimator->crossFade(kHeadOpen, kFade);
      jawAnimator->crossFade(kJawOpen, kFade);
      setSubstate(Fight::Rear);
      break;
    case Fight::Rear: rear(); break;
    case Fight::Lunge:
      if (lunge(*mainRigidBody, pullPosition->position())) setSubstate(Fight::Enter);
      break;
    case Fight::Shake:
      // Called on every step of the hold, and returns true once the jaws have let go, which starts
      // the pause.
      if (shakeUntilLetGo(*neckBone, *jawBite, kSlowFade)) setSubstate(Fight::Pause);
      break;
    case Fight::Pause:
      if (hasLasted(kPauseTime)) setSubstate(Fight::Enter);
      break;
  }
  // Shake is left out so that the hold is set up once, not on every step. When a shake has just
  // ended, the jaws are empty and this test does not start another.
  if (subStateAs<Fight>() != Fight::Shake && jawBite->isPiercing()) {
    attackInit(kFade);
    setSubstate(Fight::Shake);
  }
}

/// The run goes on beneath the head as it rises. From high enough it strikes, and the idle balancing holds the body
/// while the lunge throws the head.
void Titanoboa::rear() {
  mainRigidBody->addForce(kUp * kRearingForce);
  const std::optional<float> height = dropToGround(mainRigidBody->position(), kGroundLook);
  // With no ground found within 50 m there is no height to judge, so the snake keeps rising and
  // does not strike. At exactly 2.5 m it also goes on rising.
  if (!height || *height <= kStrikeHeight) return;
  idleInit(kSlowFade);
  playAttackSound();
  // Comes after the idle, so that this drag holds during the lunge whatever the idle sets.
  mainRigidBody->setDrag(kBrakingDrag);
  setSubstate(Fight::Lunge);
}

void Titanoboa::attackInit(float crossPhade) {
  constexpr float kHoldingDrag = 3;
  // Uses the idle pose but reports an attack. Slither winds the skin only for WALK and RUN, so the
  // waves flatten during the hold.
  takeStance(ActivityMode::ATTACK, traits().stances.idle, crossPhade, 1, 1);
  mainRigidBody->setDrag(kHoldingDrag);
}

}  // namespace tussle
