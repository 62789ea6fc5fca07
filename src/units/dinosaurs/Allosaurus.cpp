/*
 * Runs the fight of a two-legged hunter as a set of moves that fight() picks from. approach()
 * closes in and strikes with jaws and arms until the jaws have hold of something, then
 * chooseHold() picks a throw, shake or drag by the prey's mass. Each hold sets itself up while
 * attackState is kBegin, works by timeInState on later steps and ends by setting the move to
 * Enter. The claws hold prey independently of the jaws and decide the pose of the arms.
 */
#include "units/dinosaurs/Allosaurus.h"

#include <algorithm>

#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr Balancing kBalance{20'000, 15'000, 10, 10};
constexpr Pace kWalk{.speed = 1.5f, .fade = 0.5f};
constexpr Pace kRun{.speed = 3, .fade = 0.5f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1600, .deathDrag = 50},
    .offGroundHeight = 4.5f,
    .orderSpacing = 2,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {10'000, 2}, .drive = {500, 0, 2}},
                   .run = {.balance = kBalance, .steer = {15'000, 2.5f}, .drive = {6000, 3000, 4}},
                   .recovery = {.force = 8000, .speed = 5, .stable = {0.2f, 0.3f}}},
    .idling = {.glances = {.period = {2, 4}}},
    .search = {.offset = {8, 12}, .walk = kWalk, .pause = {5, 9}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{-1, 3}, .vicinity = 6},
    .voice = {.attack = {"allosaurus_attack", {2, 4}, 9}},
};

// Each pair of limits leaves a gap, 8 to 8.5 m between walk and run and 2 to 3 m between backing
// and walking, in which neither limit is met.
constexpr Dinosaur::Approach kApproach{.run = {3, 0.4f},
                                       .walk = {2, 0.4f},
                                       .backwards = {2, 0.4f},
                                       .walkWithin = 8,
                                       .runBeyond = 8.5f,
                                       .backWithin = 2,
                                       .walkBeyond = 3,
                                       .floor = {2.5f, 3}};
constexpr Dinosaur::Lunge kLunge{
    .period = {1, 1.25f}, .duration = 0.6f, .force = 4000, .states = {"HeadBite1", "HeadBite2", "HeadBite3"}};
constexpr Theropod::Frame kFrame{.leavesBeforeMove = true, .roarVolume = 0.5f};
constexpr Theropod::Shake kBackingShake{.torque = 125'000, .period = 0.9f, .backFrom = 0.5f, .aboutWorld = true};

// Metres to the target.
constexpr float kAttackWithin = 5;
// The head already leans towards the target from 12 m, well before the blows start at 5 m.
constexpr float kHeadPullWithin = 12;
// Kilograms: the claws keep only prey this light, and the jaws throw it about.
constexpr float kLightPrey = 50;
constexpr float kHeavyPrey = 250;
constexpr float kHoldDamage = 300;
/// Newtons on each toe while it throws.
constexpr float kFeetBrace = 2000;
/// Seconds that the claws take no hold after a throw.
constexpr float kClawsRest = 2;

constexpr std::string_view kArmsIdle = "ArmsIdle";
constexpr std::string_view kArmsOut = "ArmsOut";
constexpr std::string_view kHeadThrowUp = "HeadThrowUp";
constexpr std::string_view kHeadDrag = "HeadDrag";
constexpr std::string_view kLegsCrouch = "LegsCrouch";
constexpr std::string_view kHeadShake = "HeadShake";
/// Into the head's and arms' poses, and the crouch and the backing off of the holds.
constexpr float kPoseFade = 0.3f;
constexpr float kCrouchFade = 0.5f;
constexpr float kBackOffFade = 0.4f;

// The values of `attackState` within each move.
constexpr int kBegin = 1;
// The throws get here through toStep(), the other holds by adding 1 to attackState, so the two
// values must stay neighbours.
constexpr int kUnderWay = 2;

}  // namespace

Allosaurus::Allosaurus() : Theropod(kTraits, kFrame) {}

void Allosaurus::link(Rig& rig) {
  Theropod::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  headPullRef = rig.object("headPullRef");
  headPullPos = rig.object("headPullPos");
  // Arms and claws are both stored left first; pullArmsTogether() unpacks the arms in that order.
  arms_ = {Arm{rig.body("lowerArmL"), rig.object("armPullPosL")},
           Arm{rig.body("lowerArmR"), rig.object("armPullPosR")}};
  claws_ = {rig.get<ClawHook>("clawL"), rig.get<ClawHook>("clawR")};
  rig.requireStates("head", kLunge.states);
  rig.requireStates("head", {kHeadThrowUp, kHeadDrag, kHeadShake});
  rig.requireStates("arms", {kArmsIdle, kArmsOut});
  rig.requireStates("legs", {kLegsCrouch});
}

void Allosaurus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::ThrowUp: throwUp(); break;
    case Fight::Shake: shake(); break;
    case Fight::SideThrow: sideThrow(); break;
    case Fight::Drag: drag(); break;
    case Fight::ShakeBackingOff: shakeBackingOff(); break;
  }
}

/// Arms out while a claw holds something.
void Allosaurus::beforeMove() {
  const std::string_view wanted = isAnyHolding(claws_) ? kArmsOut : kArmsIdle;
  // Compared first, so that a pose already playing is not started over.
  if (armsAnimator->currentState() != wanted) armsAnimator->play(wanted);
}

void Allosaurus::onEnemyLost() {
  // Claws keep light prey even without an enemy. The jaws are not touched here.
  for (const Ref<ClawHook>& claw : claws_) stopPiercingIfTooHeavy(*claw);
}

void Allosaurus::calmDown() {
  armsAnimator->crossFade(kArmsIdle, kPoseFade);
  jointStrengthControl->restore(attackDrives_);
}

void Allosaurus::approach() {
  constexpr float kHeadPull = 500;
  setMotion(kApproach);
  // Both shakes apply the attack drives and leave them on when they end, so they are taken back
  // here, on the return to the approach.
  jointStrengthControl->restore(attackDrives_);
  if (distanceToTarget < kAttackWithin) {
    jawAttack();
    armsAttack();
  }
  if (distanceToTarget < kHeadPullWithin) pullHeadToTarget(kHeadPull, headPullRef->position(), headPullPos->position());
  // Comes last, so the blows of this step are still dealt. It asks for no distance: whatever the
  // jaws have caught starts a hold.
  if (jawBite->isPiercing()) setSubstate(chooseHold());
}

// Needs prey in the jaws, which approach() checks first. At 300 kg it drags or shakes backing off,
// at 100 kg it throws aside or drags, at 40 kg it throws up, shakes or throws aside. The limits
// belong to the lighter class: exactly 250 kg may still be thrown aside.
Allosaurus::Fight Allosaurus::chooseHold() const {
  const float mass = jawBite->getPiercedAnimalMass();
  if (mass > kHeavyPrey) return gameRandom().pick(std::array{Fight::Drag, Fight::ShakeBackingOff});
  if (mass > kLightPrey) return gameRandom().pick(std::array{Fight::SideThrow, Fight::Drag});
  return gameRandom().pick(std::array{Fight::ThrowUp, Fight::Shake, Fight::SideThrow});
}

// Crouches on the first step, lifts from 0.5 to 0.9 s, opens the jaws until 1 s and leaves the
// move after 1.2 s. The feet are pressed down all the while, against the pull of the lift.
void Allosaurus::throwUp() {
  constexpr float kLiftsFrom = 0.5f;
  constexpr float kLetsGoFrom = 0.9f;
  constexpr float kLetsGoUntil = 1;
  constexpr float kDuration = 1.2f;
  constexpr float kLiftPerKilogram = 10;
  constexpr float kLift = 5000;
  if (attackState == kBegin) return crouchToThrow(kHeadThrowUp);
  timeInState += deltaTime();
  pushFeetDown(kFeetBrace);
  if (timeInState > kLiftsFrom && timeInState < kLetsGoFrom) {
    // Prey of 40 kg gives 40 * 10 + 5000 = 5400 N. The fixed part dominates, as chooseHold() sends
    // nothing above 50 kg here.
    const float lift = jawBite->getPiercedAnimalMass() * kLiftPerKilogram + kLift;
    headRigidBody->addForceAtPosition(kUp * lift, headPullPos->position());
  } else if (timeInState > kLetsGoFrom && timeInState < kLetsGoUntil) {
    // Repeated on each step of the window, so that jaws which bite again within it let go again.
    jawBite->stopPiercing();
  } else if (timeInState > kDuration) {
    setSubstate(Fight::Enter);
  }
}

/// The first step of both throws: it crouches, and its claws let go for a while.
void Allosaurus::crouchToThrow(std::string_view head) {
  backLegAnimatorPlay(kLegsCrouch, kCrouchFade);
  headAnimator->crossFade(head, kPoseFade);
  // The 2 s outlast both throws, 1.2 and 1.5 s, so the claws cannot hold back what the jaws throw.
  restAll(claws_, kClawsRest);
  toStep(kUnderWay);
}

void Allosaurus::shake() {
  constexpr RandomRange kDuration{1.5f, 2};
  if (attackState == kBegin) {
    jointStrengthControl->apply(attackDrives_);
    backLegAnimatorPlay(kLegsCrouch, kCrouchFade);
    headAnimator->crossFade(kHeadShake, kPoseFade);
    // Here, as in drag() and shakeBackingOff(), timeInState counts down from a drawn length; in
    // the throws it counts up.
    timeInState = kDuration.draw();
    ++attackState;
    return;
  }
  timeInState -= deltaTime();
  armsAttack();
  if (timeInState >= 0) return;
  // The harm comes once, at the end. The jaws are not opened here, so if they still hold when
  // approach() runs again, it chooses another hold.
  hurtHeldPrey(*jawBite, kHoldDamage, this);
  setSubstate(Fight::Enter);
}

void Allosaurus::sideThrow() {
  constexpr float kTorque = 100'000;
  constexpr float kTurnsFrom = 0.5f;
  constexpr float kLetsGoFrom = 1.1f;
  constexpr float kLetsGoUntil = 1.2f;
  constexpr float kDuration = 1.5f;
  if (attackState == kBegin) {
    // Drawn once and kept in the member, as the torque is applied over many steps and must not
    // change sides midway.
    throwTorque = gameRandom().chance(0.5f) ? kTorque : -kTorque;
    return crouchToThrow(traits().stances.headAtRest());
  }
  timeInState += deltaTime();
  // The body turns from 0.5 to 1.1 s and the jaws open right after, while it is still swinging, so
  // the prey flies off with the speed of the turn.
  if (timeInState > kTurnsFrom && timeInState < kLetsGoFrom) {
    mainRigidBody->addTorque(kUp * throwTorque);
  } else if (timeInState > kLetsGoFrom && timeInState < kLetsGoUntil) {
    jawBite->stopPiercing();
  } else if (timeInState > kDuration) {
    hurtHeldPrey(*jawBite, kHoldDamage, this);
    setSubstate(Fight::Enter);
  }
}

void Allosaurus::drag() {
  constexpr RandomRange kDuration{2.5f, 3.5f};
  constexpr float kAside = 10;
  constexpr float kHeadPull = 3000;
  constexpr float kDragRate = 3;
  if (attackState == kBegin) {
    walkBackwardsInit(kBackOffFade, kDragRate);
    headAnimator->crossFade(kHeadDrag, kPoseFade);
    dragDir = gameRandom().chance(0.5f) ? 1 : 0;
    timeInState = kDuration.draw();
    ++attackState;
    return;
  }
  timeInState -= deltaTime();
  armsAttack();
  const Vec3 right = mainRigidBody->object().right() * kAside;
  // The point lies 10 m to the body's own side and is set anew on each step, so it moves round
  // with the body, which never comes to face it. Whatever motionTarget pointed at before is
  // overwritten.
  motionTarget->setPosition(mainRigidBody->position() + (dragDir == 1 ? right : -right));
  headRigidBody->addForceAtPosition(kDown * kHeadPull, headPullPos->position());
  // Ends when the time is up or the prey has slipped out. Unlike the shakes, the drag opens the
  // jaws itself before it leaves.
  if (timeInState >= 0 && jawBite->isPiercing()) return;
  jawBite->stopPiercing();
  setSubstate(Fight::Enter);
}

void Allosaurus::shakeBackingOff() {
  constexpr RandomRange kDuration{2, 3.5f};
  if (attackState == kBegin) {
    // Backs off at a rate of 1, against the 3 of the drag.
    walkBackwardsInit(kBackOffFade, 1);
    jointStrengthControl->apply(attackDrives_);
    restHead(kPoseFade);
    timeInState = kDuration.draw();
    ++attackState;
    return;
  }
  timeInState -= deltaTime();
  armsAttack();
  // The class name is needed: the shake() of this class hides the one of the base, which takes the
  // settings.
  Theropod::shake(kBackingShake);
  if (timeInState < 0 || !jawBite->isPiercing()) setSubstate(Fight::Enter);
}

void Allosaurus::jawAttack() {
  lunge(kLunge, headPullRef->position(), headPullPos->position());
}

/// Claws that hold pull together; otherwise the arms swipe now and then at a target below the searcher.
void Allosaurus::armsAttack() {
  constexpr RandomRange kPeriod{1, 1.25f};
  constexpr float kSwipe = 0.3f;
  constexpr float kForce = 3000;
  // Holding comes first: while either claw has something, no swipe is started or carried on.
  if (isAnyHolding(claws_)) return pullArmsTogether();
  // Opens a swipe of 0.3 s every 1 to 1.25 s, and the force below acts on each step within it. The
  // cooldown starts before the target is checked, so a swipe without one still uses up its turn.
  if (nextArmAttack_.tryStart(kPeriod.draw())) armAttackUntil_ = now() + kSwipe;
  if (now() >= armAttackUntil_ || !hasEnemy()) return;
  const Vec3 target = getTargetPoint();
  if (target.y >= enemySearcher->object().position().y) return;
  for (const Arm& arm : arms_) {
    // Normalized, so the push is 3000 N however far the target is.
    arm.body->addForceAtPosition(normalized(target - arm.pullPos->position()) * kForce, arm.pullPos->position());
  }
}

void Allosaurus::pullArmsTogether() {
  constexpr float kForce = 800;
  const auto& [left, right] = arms_;
  // The two forces are equal and opposite along the line between the pull points, so they squeeze
  // what is held without pushing the animal about.
  left.body->addForceAtPosition(normalized(right.pullPos->position() - left.pullPos->position()) * kForce,
                                left.pullPos->position());
  right.body->addForceAtPosition(normalized(left.pullPos->position() - right.pullPos->position()) * kForce,
                                 right.pullPos->position());
}

void Allosaurus::stopPiercingIfTooHeavy(ClawHook& claw) {
  // Prey of exactly 50 kg is kept.
  if (claw.isPiercing() && claw.getPiercedAnimalMass() > kLightPrey) claw.stopPiercing();
}

}  // namespace tussle
