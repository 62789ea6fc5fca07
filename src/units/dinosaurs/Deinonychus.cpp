/*
 * Runs a raptor's attack as a loop of moves: stalk, crouch and aim, leap, and then either hang on
 * with a claw or run off and start again. fight() runs one step of the current move and looks at
 * the claws afterwards, so a catch leads to latchOn() from whichever move was running. Retreating,
 * stalking, aiming and leaping set the motion target anew in every step. They share timeInState
 * with the hold, counted up while retreating and leaping and down while latched.
 */
#include "units/dinosaurs/Deinonychus.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/core/Ground.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Balancing kBalance{500, 500, 10, 10};
constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 5};
// Serves the driven run and also the checks in retreat() and stalk(), so that they agree on what
// counts as steady.
constexpr Tilt kSteady{0.2f, 0.2f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 400},
    .offGroundHeight = 6,
    .orderSpacing = 1,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion =
        {.tilt = Dinosaur::kUsualTilt,
         .idle = {.balance = kBalance},
         .walk = {.balance = kBalance, .steer = {100, 3}},
         .run = {.balance = {600, 600, 10, 10}, .steer = {400, 10}, .drive = {250, 250, 7}, .drivenWithin = kSteady},
         .recovery = {.force = 500, .speed = 10}},
    .idling = {.glances = {.period = {1.5f, 3}, .fade = 0.15f}},
    .search = {.offset = {4, 7}, .walk = kWalk, .pause = {4, 6}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 3, .floor = Floor{0, 2}, .vicinity = 5},
    .voice = {.attack = {"deinonychus_attack", {2, 4}}, .holdsAtCrowd = true},
};

constexpr std::string_view kHeadIdle = "HeadIdle";
constexpr std::string_view kArmsIdle = "ArmsIdle";
constexpr float kHoldFade = 0.3f;
constexpr float kCrouchFade = 0.2f;
constexpr float kLeapFade = 0.1f;

// The first move is Stalk and not Retreat, though Retreat comes right after Enter in the enum. The
// cast is needed because the frame takes the move as a plain number.
constexpr Theropod::Frame kFrame{.entryArms = kArmsIdle,
                                 .entryFade = kHoldFade,
                                 .firstMove = static_cast<int>(Deinonychus::Fight::Stalk),
                                 .leavesBeforeMove = true,
                                 .roarsAtEnemy = true};
constexpr Theropod::Shake kBodyShake{.torque = 2000, .period = 1, .backFrom = 0.6f};
constexpr Steering kTurnOnPrey{500, 10};

constexpr std::string_view kLegsCrawl = "LegsCrawl";
constexpr std::string_view kLegsLatch = "LegsLatch";
constexpr std::string_view kLegsCrouch = "LegsCrouch";
constexpr std::string_view kLegsJump = "LegsJump";
constexpr std::string_view kHeadFly = "HeadFly";
constexpr std::string_view kHeadAttack = "HeadAttack";
constexpr std::string_view kArmsAttack = "ArmsAttack";

}  // namespace

Deinonychus::Deinonychus() : Theropod(kTraits, kFrame) {}

void Deinonychus::link(Rig& rig) {
  Theropod::link(rig);
  headPullPos = rig.object("headPullPos");
  for (const char side : {'L', 'R'}) {
    const std::string suffix(1, side);
    // The comparison gives the index, so L goes to 0 and R to 1. The hook and the collider of a
    // claw are looked up under the same name, such as clawL.
    feet_[side == 'R'] = {rig.body("foot" + suffix), rig.object("footPullPos" + suffix),
                          rig.get<ClawHook>("claw" + suffix), rig.get<Collider>("claw" + suffix)};
  }
  rig.requireStates("legs", {kLegsCrawl, kLegsLatch, kLegsCrouch, kLegsJump});
  rig.requireStates("head", {kHeadFly, kHeadAttack});
  rig.requireStates("arms", {kArmsIdle, kArmsAttack});
}

void Deinonychus::calmDown() {
  armsAnimator->crossFade(kArmsIdle, kHoldFade);
}

void Deinonychus::fight(int move) {
  const Fight state = static_cast<Fight>(move);
  switch (state) {
    case Fight::Enter: break;
    case Fight::Retreat: retreat(); break;
    case Fight::Stalk: stalk(); break;
    case Fight::Aim: aim(); break;
    case Fight::Leap: leap(); break;
    case Fight::Latched: shakePrey(); break;
  }
  // The jaws bite, but only a claw keeps what they bit.
  if (jawBite->isPiercing() && !isClawHolding()) jawBite->stopPiercing();
  // Asks for the state as it is now, since the handler above may have changed it: a leap that ran
  // out in this very step and set Retreat still latches on if a claw holds. It is also why
  // shakePrey() frees the claws when it leaves Latched, or the hold would begin afresh at once.
  if (subStateAs<Fight>() != Fight::Latched && isClawHolding()) latchOn();
}

/// Runs as far beyond itself as the enemy is before it, for at least a second of steady running.
void Deinonychus::retreat() {
  constexpr float kShortest = 1;
  constexpr float kLongest = 4;
  constexpr float kFarEnough = 8;
  // Steps spent off balance do not count, so a stumble does not shorten the run. With 2 s on the
  // clock it stops once the enemy is more than 8 away; with the enemy at 5 it runs on until 4 s
  // have passed.
  if (isUprightWithin(kSteady)) timeInState += deltaTime();
  runInit(kRun.fade, kRun.speed);
  const Vec3 back = mainRigidBody->position();
  const Vec3 enemy = enemySearcher->closestEnemy->position();
  // The enemy's position mirrored through its own: standing at 10 with the enemy at 7, it heads
  // for 13. The distance below is taken to the enemy itself, as the motion target is now this
  // mirrored point.
  overrideMotionTarget(back + (back - enemy));
  distanceToTarget = Util::getDistance2D(back, enemy);
  if (timeInState > kShortest && (timeInState > kLongest || distanceToTarget > kFarEnough)) {
    setSubstate(Fight::Stalk);
  }
}

// Picks the gait by flat distance. Under 9 it crouches whatever the prey is doing. From 9 to 14 it
// crawls and from there to 25 it walks, but only toward prey that passes isWorthStalking(); in the
// remaining cases it runs. At 12, an enemy that looks away is run at.
void Deinonychus::stalk() {
  constexpr float kCrouchWithin = 9;
  constexpr float kCrawlWithin = 14;
  constexpr float kWalkWithin = 25;
  constexpr float kCrawlSpeed = 1;
  constexpr float kStalkSpeed = 4;
  overrideMotionTarget(getTargetPoint());
  distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  if (distanceToTarget < kCrouchWithin) {
    idleInit(kWalk.fade);
    backLegAnimatorPlay(kLegsCrouch, kCrouchFade);
    // Aiming waits for a steady body, so a raptor still swaying from its run stays in the crouch.
    if (isUprightWithin(kSteady)) setSubstate(Fight::Aim);
  } else if (distanceToTarget < kWalkWithin && isWorthStalking()) {
    if (distanceToTarget < kCrawlWithin) {
      crawlInit(kWalk.fade, kCrawlSpeed);
      direction(kTurnOnPrey);
    } else {
      walkInit(kWalk.fade, kStalkSpeed);
    }
  } else {
    runInit(kRun.fade, kRun.speed);
  }
}

/// Turns on the prey, crouched, and leaps once it faces it and has sunk low enough.
void Deinonychus::aim() {
  constexpr float kAimAngle = 10;
  constexpr float kCrouchedHeight = 0.9f;
  constexpr float kClawsOpenFor = 1;
  overrideMotionTarget(getTargetPoint());
  direction(kTurnOnPrey);
  balancing(kBalance);
  // Turning comes first: dropToGround() is not called until the target is within 10 degrees of
  // straight ahead.
  if (!isFacingEnemy(kAimAngle)) return;
  // As deep for every size, as the smaller raptor's crouch, or a large one could never leap.
  if (!dropToGround(getHeightReferencePos(), kCrouchedHeight * object().scale().x)) return;
  backLegAnimatorPlay(kLegsJump, kLeapFade);
  headAnimator->crossFade(kHeadFly, kLeapFade);
  legsAnimator->speed = 1;
  setClawColliders(true);
  // The timer shuts the claws, not the leap. It fires after 1 s, while a leap that catches nothing
  // goes on for 1.2 s, so the claws are closed again before such a leap ends.
  after(seconds(kClawsOpenFor), [this] { setClawColliders(false); });
  setSubstate(Fight::Leap);
}

void Deinonychus::leap() {
  constexpr float kTakeOff = 0.3f;
  constexpr float kKickFrom = 0.3f;
  constexpr float kKickUntil = 0.6f;
  constexpr float kLands = 1.2f;
  constexpr LeapArc kArc{.highest = 3.5f, .downForce = 600, .lift = 300, .takeOff = kTakeOff};
  constexpr float kThrust = 1200;
  constexpr float kKick = 600;

  timeInState += deltaTime();
  overrideMotionTarget(getTargetPoint());
  direction(kTurnOnPrey);
  const Vec3 target = motionTarget->position();
  // The second argument tells whether the target is higher than the left foot.
  shapeLeap(kArc, target.y > feet_[0].body->position().y);
  // Thrust and kick follow each other. Until 0.3 s the whole body is pushed at the target with
  // 1200; between 0.3 and 0.6 s each foot gets 600 at its own pull point, which throws the feet at
  // the prey. Both aim at where the target is in this step, so the leap bends after prey that
  // moves.
  if (timeInState < kTakeOff) mainRigidBody->addForce(normalized(target - mainRigidBody->position()) * kThrust);
  if (timeInState > kKickFrom && timeInState < kKickUntil) {
    for (const Foot& foot : feet_) {
      const Vec3 from = foot.pullPos->position();
      foot.body->addForceAtPosition(normalized(target - from) * kKick, from);
    }
  }
  // A miss ends here; a catch leaves Leap through fight().
  if (timeInState > kLands) setSubstate(Fight::Retreat);
}

void Deinonychus::latchOn() {
  constexpr RandomRange kHoldTime{5, 8};
  attackInit(0.2f);
  headAnimator->crossFade(kHeadAttack, kHoldFade);
  armsAnimator->crossFade(kArmsAttack, kHoldFade);
  jointStrengthControl->restoreLimbsStrength();
  setSubstate(Fight::Latched);
  // Written after the state change, as the time left to hold, which shakePrey() counts down.
  timeInState = kHoldTime.draw();
}

void Deinonychus::shakePrey() {
  constexpr float kHeadPull = 120;
  timeInState -= deltaTime();
  const Vec3 aim = enemySearcher->getClosestDamagePointPosition();
  headRigidBody->addForceAtPosition(normalized(aim - headRigidBody->position()) * kHeadPull, headPullPos->position());
  shake(kBodyShake);
  // The hold goes on only while both are true: time is left and at least one claw still pierces.
  if (timeInState >= 0 && isClawHolding()) return;
  headAnimator->crossFade(kHeadIdle, kHoldFade);
  armsAnimator->crossFade(kArmsIdle, kHoldFade);
  letGo();
  setSubstate(Fight::Retreat);
}

// Crawling runs under the WALK activity and differs by its legs state.
void Deinonychus::crawlInit(float crossPhade, float crawlSpeed) {
  takeStance(ActivityMode::WALK, {kLegsCrawl}, crossPhade, crawlSpeed, 1);
}

void Deinonychus::attackInit(float crossPhade) {
  takeStance(ActivityMode::ATTACK, {kLegsLatch}, crossPhade, 1, 1);
}

// Compares the line from this raptor to its target with the enemy's heading. An enemy looking
// straight at it heads against that line, which gives 180 degrees, so a larger angle means more
// head-on. Above 150 the enemy is within 30 degrees of looking right at it.
bool Deinonychus::isEnemyFacingYou(float angle) const {
  const Vec3 toTarget = horizontal(getTargetPoint() - mainRigidBody->position());
  return angleBetween(toTarget, enemySearcher->getEnemy().forwardDirection()) > angle;
}

// Measured the other way round from isEnemyFacingYou(): here 0 degrees is dead ahead, so the angle
// has to be small.
bool Deinonychus::isFacingEnemy(float angle) const {
  const Vec3 toTarget = horizontal(getTargetPoint() - mainRigidBody->position());
  return angleBetween(toTarget, forwardDirection()) < angle;
}

// A mass of exactly 20 is still too small. Prey that fails here is run at, until stalk() comes
// within crouching distance.
bool Deinonychus::isWorthStalking() const {
  constexpr float kHeadOnAngle = 150;
  constexpr float kSmallestPrey = 20;
  return isEnemyFacingYou(kHeadOnAngle) && enemyMass() > kSmallestPrey &&
         enemySearcher->getEnemy().getPrefabIndex() != getPrefabIndex();
}

// One foot is enough to keep the hold.
bool Deinonychus::isClawHolding() const {
  return std::ranges::any_of(feet_, [](const Foot& foot) { return foot.claw->isPiercing(); });
}

void Deinonychus::setClawColliders(bool on) {
  for (const Foot& foot : feet_) foot.clawCollider->setEnabled(on);
}

void Deinonychus::letGo() {
  for (const Foot& foot : feet_) foot.claw->stopPiercing();
  jawBite->stopPiercing();
}

}  // namespace tussle
