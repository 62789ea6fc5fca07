/*
 * Sends him to brawl with an enemy he sights or to run from it, as `fighter` decides. Each mode
 * spends its first step starting the run, and leaves the fight once no enemy is left. In a brawl
 * the motion target follows the enemy, and its distance and height choose the gait, the punch and
 * the kick independently of one another. In an escape the target is placed on the side away from
 * the threat. Each idle, walk or run first restores the strength of his limbs.
 */
#include "units/humans/CowardCole.h"

#include <cmath>

#include "shell/Util.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCowardCole);

constexpr float kOffGround = 2;
constexpr Pace kRun{.speed = 2};
constexpr Pace kWalk{.speed = 2};
constexpr float kHeadFade = 0.2f;
/// The arms of his walk and run start half-way through their cycle.
constexpr float kArmsOffset = 0.5f;

// Metres from his searcher to the motion target, level.
constexpr float kWalkWithin = 1.5f;
constexpr float kRunBeyond = 3;
constexpr float kPunchWithin = 2;
constexpr float kKickWithin = 0.7f;
constexpr float kKickEndsBeyond = 1;
/// How far above the target his searcher is for a low punch and for a kick.
constexpr float kLowPunch = 0.4f;
constexpr float kLowKick = 0.8f;
/// A punch waits for the arms' state to come this near its end.
constexpr float kPunchAfter = 0.95f;

constexpr float kFleeAhead = 25;
constexpr float kForgetBeyond = 25;
constexpr float kScaredVolume = 0.3f;

constexpr std::string_view kPunch = "HandsPunch";
constexpr std::string_view kPunchLow = "HandsPunchLow";
constexpr std::string_view kKick = "LegsKick";

}  // namespace

CowardCole::CowardCole() : Humans(kTraits) {}

void CowardCole::link(Rig& rig) {
  Humans::link(rig);
  rig.requireStates("arms", {kPunch, kPunchLow});
  rig.requireStates("legs", {kKick});
}

void CowardCole::idleInit(float crossPhade) {
  jointStrengthControl->restoreLimbsStrength();
  Humans::idleInit(crossPhade);
}

void CowardCole::walkInit(float crossPhade, float walkSpeed) {
  jointStrengthControl->restoreLimbsStrength();
  Humans::walkInit(crossPhade, walkSpeed);
  // This fade comes after the base call, so that the arms end up starting half a cycle in.
  armsAnimator->crossFade(traits().stances.walk.arms, crossPhade, kArmsOffset);
}

void CowardCole::runInit(float crossPhade, float runSpeed) {
  jointStrengthControl->restoreLimbsStrength();
  Humans::runInit(crossPhade, runSpeed);
  armsAnimator->crossFade(traits().stances.run.arms, crossPhade, kArmsOffset);
}

float CowardCole::heightConsideredOffGround() const {
  return kOffGround;
}

void CowardCole::onEnemySighted() {
  // The target is set before the mode changes, so the new mode starts with somewhere to head for.
  overrideMotionTarget(enemySearcher->getClosestDamagePointPosition());
  enterMode(fighter ? AIMode::FIGHT : AIMode::ESCAPE);
}

void CowardCole::processFightState() {
  if (subStateAs<Fight>() == Fight::Enter) {
    runInit(kRun.fade, kRun.speed);
    // brawl compares the distance against this state, so it has to be set along with the run.
    motionState = Motion::Run;
    restHead(kHeadFade);
    setSubstate(Fight::Brawl);
  } else if (!hasEnemy()) {
    leaveFight();
  } else {
    brawl();
  }
}

void CowardCole::brawl() {
  overrideMotionTarget(enemySearcher->getClosestDamagePointPosition());
  const Vec3 searcher = enemySearcher->position();
  const float apart = Util::getDistance2D(searcher, motionTarget->position());
  const float height = searcher.y - motionTarget->position().y;
  // Between 1.5 and 3 m he keeps the gait he has: running in he still runs at 2 m, and once
  // walking he still walks at 2 m. The gap stops him from flipping at a single limit, and
  // motionState makes each gait begin once and not on every step.
  if (apart < kWalkWithin && motionState == Motion::Run) {
    motionState = Motion::Walk;
    walkInit(kWalk.fade, kWalk.speed);
  } else if (apart > kRunBeyond && motionState == Motion::Walk) {
    motionState = Motion::Run;
    runInit(kRun.fade, kRun.speed);
  }
  useFists(apart, height);
  kick(apart, height);
}

void CowardCole::useFists(float apart, float height) {
  if (apart < kPunchWithin) {
    // The walking arms may have been slowed or sped up to match the legs, so a punch goes back to
    // normal speed.
    armsAnimator->speed = 1;
    // With the searcher at 1.5 m, a target at 1 m is 0.5 m lower and gets the low punch; one at
    // 1.2 m gets the straight one.
    const std::string_view punch = height > kLowPunch ? kPunchLow : kPunch;
    // A punch that is already playing is not restarted, and a change to the other one waits until
    // the present arm state is 95% through, so no blow is cut off early in its swing.
    if (!armsAnimator->isPlaying(punch) && armsAnimator->normalizedTime() > kPunchAfter) armsAnimator->play(punch);
  } else if (apart > kRunBeyond && !armsAnimator->isPlaying(traits().stances.walk.arms)) {
    armsAnimator->play(traits().stances.walk.arms);
    armsAnimator->speed = legsAnimator->speed;
  }
}

/// A kick plays once through each time it begins, however long the target stays low and near.
void CowardCole::kick(float apart, float height) {
  // The kick needs a target both near and low: 0.5 m away and 0.9 m below the searcher will do,
  // 0.5 m below will not. Once begun, it is broken off only by distance, beyond 1 m, and not by a
  // target that rises.
  if (apart < kKickWithin && height > kLowKick) {
    if (!legsAnimator->isPlaying(kKick)) legsAnimator->play(kKick);
  } else if (apart > kKickEndsBeyond && legsAnimator->isPlaying(kKick)) {
    legsAnimator->play(traits().stances.walk.legs);
  }
}

void CowardCole::processEscape() {
  if (subState == kEntry) {
    // On the entry step only, so he cries out once for each escape.
    playScaredSound();
    runInit(kRun.fade, kRun.speed);
    restHead(kHeadFade);
    subState = kEntry + 1;
    return;
  }
  if (!hasEnemy()) return leaveFight();
  const Vec3 threat = enemySearcher->getClosestDamagePointPosition();
  const Vec3 here = mainRigidBody->position();
  // Standing at the origin with the threat at (3, 1, 4), he heads for (-15, 0, -20): the height is
  // dropped and the direction is stretched to 25 m. The point is placed anew on each step, so it
  // keeps ahead of him and turns as the threat moves.
  overrideMotionTarget(here + normalized(horizontal(here - threat)) * kFleeAhead);
  // Past 25 m the searcher is reset, so that a later step can find no enemy and end the escape.
  if (Util::getDistance2D(enemySearcher->position(), threat) > kForgetBeyond) enemySearcher->reset();
}

void CowardCole::playScaredSound() const {
  Util::playOneOf(scaredSounds, mainRigidBody->position(), kScaredVolume, 1);
}

}  // namespace tussle
