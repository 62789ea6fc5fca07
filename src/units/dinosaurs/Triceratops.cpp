/*
 * Runs the fight of a unit that charges at its enemy, pokes with its horns at close range and
 * answers a pierce with one of three blows picked at random. A call of processFightState runs at
 * most one state, and the states share the timer timeInState and the hooks in horns_. The throw
 * and the side swing lead straight back to the charge, whereas a bulldoze, or poking too long
 * without a pierce, gets there through a spell of walking backwards.
 */
#include "units/dinosaurs/Triceratops.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kWalkingBalance{20'000, 20'000, 10, 7};
constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 5};

constexpr UnitTraits kTraits{
    .vitals = {.health = 2200},
    .offGroundHeight = 4.5f,
    .orderSpacing = 2.5f,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {20'000, 20'000, 7, 7}},
                   .walk = {.balance = kWalkingBalance, .steer = {15'000, 2.5f}},
                   .run = {.balance = {30'000, 20'000, 10, 7}, .steer = {30'000, 4}, .drive = {3000, 5000, 3}},
                   .recovery = {.force = 15'000, .speed = 5}},
    .stances = kFourLeggedStances,
    .idling = {.glances = {.period = {2, 4}, .fade = 0.5f}},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {6, 10}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{-1, 4}, .vicinity = 6},
    .voice = {.attack = {"triceratops_attack", {2, 4}}},
};

/// Seconds in which neither horn takes hold after a swing or a bulldoze.
constexpr float kHornsRest = 1;
/// The rate of its legs once it is at the enemy, whichever way it goes.
constexpr float kCloseRate = 4;
constexpr float kFade = 0.5f;
constexpr float kHeadFade = 0.3f;
constexpr float kQuickFade = 0.1f;

constexpr std::string_view kHeadCharge = "HeadCharge";
constexpr std::string_view kHeadSwingHigh = "HeadSwingHigh";
constexpr std::string_view kHeadSwingLow = "HeadSwingLow";
constexpr std::string_view kHeadThrowUp = "HeadThrowUp";
constexpr std::string_view kHeadBulldoze = "HeadBulldoze";

// The values of `attackState`.
constexpr int kBegin = 1;
// Goes on from kBegin, so a side swing counts attackState from 1 to 4.
enum SwingStep { kSettling = 2, kSwinging, kRecovering };

}  // namespace

Triceratops::Triceratops() : Dinosaur(kTraits) {}

void Triceratops::link(Rig& rig) {
  Dinosaur::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  horns_ = {rig.get<ClawHook>("hornL"), rig.get<ClawHook>("hornR")};
  rig.requireStates("head", {kHeadCharge, kHeadSwingHigh, kHeadSwingLow, kHeadThrowUp, kHeadBulldoze});
}

void Triceratops::extraStartProcessing() {
  maxTimeTryingToPoke = Util::rand(4.f, 6.f);
}

void Triceratops::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

void Triceratops::processFightState() {
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      headAnimator->crossFade(kHeadCharge, kFade);
      startCharge();
      break;
    case Fight::Charge: charge(); break;
    case Fight::BackOff: backOff(); break;
    case Fight::ThrowUp: throwUp(); break;
    case Fight::SideSwing: sideSwing(); break;
    case Fight::Bulldoze: bulldoze(); break;
  }
  voice->processAttackSounds();
}

// Poking belongs to the charge and is no state of its own. A step with the enemy in reach goes to
// poke; any other step runs on, restores the head's joints and clears the timer, so patience is
// counted only over an unbroken spell within reach.
void Triceratops::charge() {
  constexpr float kNear = 7;
  constexpr Floor kWithinReach{2, 3};
  if (distanceToTarget < kNear && isTargetOnFloor(kWithinReach)) return poke();
  runInit(kRun.fade, kRun.speed);
  jointStrengthControl->restore(attackDrives_);
  timeTryingToPoke = 0;
  if (!headAnimator->isPlaying(kHeadCharge)) headAnimator->play(kHeadCharge);
}

void Triceratops::poke() {
  constexpr float kTallEnemyMass = 250;
  runInit(kFade, kCloseRate);
  jointStrengthControl->apply(attackDrives_);
  const std::string_view pose = enemyMass() > kTallEnemyMass ? kHeadSwingHigh : kHeadSwingLow;
  if (!headAnimator->isPlaying(pose)) headAnimator->play(pose);

  timeTryingToPoke += deltaTime();
  if (timeTryingToPoke > maxTimeTryingToPoke) startBackingOff({1.5f, 2});
  // Tested after the timeout, so that a pierce in the very step in which patience runs out still
  // leads to a blow.
  if (isAnyHolding(horns_))
    setSubstate(gameRandom().pick(std::array{Fight::ThrowUp, Fight::SideSwing, Fight::Bulldoze}));
}

// Here timeInState counts down, from the duration that startBackingOff has drawn.
void Triceratops::backOff() {
  walkBackwardsInit(kFade, kCloseRate);
  applyRunForces({-2000, 1000, 3});
  timeInState -= deltaTime();
  if (timeInState < 0) startCharge();
}

// The victim is pushed up between 0.3 s and 0.6 s, then let go to fly on, and at 1.5 s the next
// charge starts. Letting go is repeated in each step until then, so a horn that catches something
// again meanwhile drops it too.
void Triceratops::throwUp() {
  constexpr float kLiftsFrom = 0.3f;
  constexpr float kLetsGoAt = 0.6f;
  constexpr float kDuration = 1.5f;
  constexpr float kHeaviestLifted = 200;
  constexpr float kNewtonsPerKilogram = 10;
  if (attackState == kBegin) {
    headAnimator->crossFade(kHeadThrowUp, kQuickFade);
    ++attackState;
    return;
  }
  timeInState += deltaTime();
  const ClawHook* horn = firstHolding(horns_);
  if (timeInState > kLiftsFrom && horn && horn->getPiercedRigidBody()) {
    // Roughly cancels the weight of a victim up to the cap. One of 80 kg gets 800 N; one of 500 kg
    // gets 2000 N, well short of its weight, and stays down.
    horn->getPiercedRigidBody()->addForce(kUp * std::min(horn->getPiercedAnimalMass(), kHeaviestLifted) *
                                          kNewtonsPerKilogram);
  }
  if (timeInState > kLetsGoAt) letGoAll(horns_);
  if (timeInState > kDuration) startCharge();
}

// Relies on toStep starting timeInState over: settling ends beyond 0.5 s, which is already past
// both limits of the swing, 0.3 s and 0.35 s.
void Triceratops::sideSwing() {
  constexpr float kSettlesFor = 0.5f;
  constexpr float kSwingsFor = 0.3f;
  constexpr float kLetsGoAt = 0.35f;
  constexpr float kRecoversFor = 0.6f;
  constexpr float kTorque = 200'000;
  timeInState += deltaTime();
  switch (attackState) {
    case kBegin:
      headAnimator->crossFade(kHeadCharge, kHeadFade);
      jointStrengthControl->restore(attackDrives_);
      toStep(kSettling);
      break;
    case kSettling:
      if (timeInState <= kSettlesFor) break;
      idleInit(0);
      // The side is drawn once, before the swing, so that the torque of all its steps goes the
      // same way.
      swingForce = Util::negOrPos() * kTorque;
      toStep(kSwinging);
      break;
    case kSwinging:
      balancing(kWalkingBalance);
      // The torque ends at 0.3 s but the horns hold until after 0.35 s, so the prey is carried
      // along for a moment longer.
      if (timeInState < kSwingsFor) twist(swingForce);
      if (timeInState <= kLetsGoAt) break;
      finishSideSwing();
      toStep(kRecovering);
      break;
    case kRecovering:
      if (timeInState > kRecoversFor) startCharge();
      break;
  }
}

/// A light victim dies of it.
void Triceratops::finishSideSwing() {
  constexpr float kHeaviestKilled = 150;
  constexpr float kDamage = 150;
  // Looks at the right horn first, and only one victim is dealt with even if both horns hold.
  if (const ClawHook* horn = firstHolding(std::array{horns_[1], horns_[0]})) {
    // A victim of exactly 150 kg is still killed; a heavier one loses health instead.
    horn->getPiercedAnimalMass() > kHeaviestKilled ? hurtHeldPrey(*horn, kDamage, this) : killHeldPrey(*horn);
  }
  // Has to come after the blow, which needs a horn that still holds.
  restAll(horns_, kHornsRest);
}

// The first step only draws the side and a duration of 3 to 4 s; the later ones count that down
// and push.
void Triceratops::bulldoze() {
  constexpr float kAside = 10;
  if (attackState == kBegin) {
    walkInit(kFade, kCloseRate);
    headAnimator->crossFade(kHeadBulldoze, kHeadFade);
    bulldozeDir = Util::negOrPos();
    timeInState = Util::rand(3.f, 4.f);
    ++attackState;
    return;
  }
  timeInState -= deltaTime();
  // Taken afresh from its own right side in each step, so the point moves round as the body turns,
  // and it keeps curving to that side.
  overrideMotionTarget(mainRigidBody->position() + mainRigidBody->object().right() * kAside * bulldozeDir);
  if (timeInState >= 0) return;
  restAll(horns_, kHornsRest);
  startBackingOff({1, 1.25f});
}

void Triceratops::startCharge() {
  timeTryingToPoke = 0;
  setSubstate(Fight::Charge);
}

void Triceratops::startBackingOff(const RandomRange& duration) {
  headAnimator->crossFade(kHeadCharge, kFade);
  setSubstate(Fight::BackOff);
  // Set after the change of state, as the value from which backOff counts down.
  timeInState = duration.draw();
}

}  // namespace tussle
