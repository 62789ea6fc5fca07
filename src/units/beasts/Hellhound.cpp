/*
 * Runs its fight one state per step: Enter, Chase and Bite in turn, and from Bite either Crouch
 * and Leap or WindUp and Breathe, which both end in Enter. Whatever the state, a jaw that pierces
 * something cuts it short and moves it to Hold, which lasts until the jaw lets go. The states
 * share the time in the state, the distance to the target and the cooldowns of leap and breath.
 * link has to run first, since it finds the jaw, the flames and the drives; those drives go on at
 * the first step of a fight and come off in calmDown.
 */
#include "units/beasts/Hellhound.h"

#include <cmath>

#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {

namespace {

constexpr Pace kWalk{.speed = 1.5f};
constexpr Pace kRun{.speed = 4};
constexpr Tilt kSteady{0.3f, 0.3f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1500},
    .offGroundHeight = 4.5f,
    .orderSpacing = 2.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {3000, 1500, 7, 7}},
                   .walk = {.balance = {4000, 3000, 7, 7}, .steer = {3000, 2}},
                   .run = {.balance = {4000, 3000, 10, 10}, .steer = {5000, 3.5f}, .drive = {2500, 1500, 6}},
                   .recovery = {.force = 8000, .speed = 5}},
    .stances = kMammalStances,
    .idling = kMammalIdling,
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {4, 7}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 3,
               .floor = Floor{-1, 3},
               .vicinity = 6,
               .waitUntilUpright = kSteady},
    .voice = {.attack = {"hellhound_attack", {2, 4}}},
};

constexpr float kFade = 0.5f;
constexpr float kCrouchFade = 0.2f;
constexpr std::string_view kHeadAtRest = "HeadIdle";
constexpr std::string_view kHeadBite = "HeadBite";
constexpr std::string_view kHeadCrouch = "HeadCrouch";
constexpr std::string_view kHeadBlow = "HeadBlow";
constexpr Stance kCrouching{"BackCrouch", "FrontCrouch"};
constexpr Stance kJumping{"BackJump", "FrontJump"};

// Metres from its back to the target.
constexpr float kBiteWithin = 6;
// The metre between this and kBiteWithin keeps it from wavering: at 6.5 m it goes on biting if it
// already was, and goes on chasing if not.
constexpr float kChaseBeyond = 7;
/// Seconds from the first bite to the first leap, and between breaths.
constexpr RandomRange kFirstLeap{2, 6};
constexpr RandomRange kBreathPeriod{5, 7};
/// Degrees off its heading within which it leaps at the target, or breathes at it.
constexpr float kLeapsWithin = 40;
constexpr float kBreathesWithin = 90;
/// The share of each bite's cycle in which it pulls its head at the target, and the pull in newtons.
constexpr float kBitePart = 0.6f;
constexpr float kHeadPull = 2500;

constexpr float kCrouchTime = 0.5f;
constexpr float kCrouchDown = 2000;
constexpr Steering kCrouchSteer{5000, 3.5f};
// The whole leap, of which kThrowTime is the first part: it is thrown for 0.5 s, and for the
// remaining second only the downward force acts.
constexpr float kLeapTime = 1.5f;
constexpr float kThrowTime = 0.5f;
constexpr float kLeapDown = 5000;
constexpr float kLeapThrow = 20000;
constexpr float kLeapTorque = 30000;
constexpr float kWindUpTime = 0.5f;
constexpr float kBreathTime = 1;
constexpr Balancing kBreathBalance{4500, 3000, 10, 10};

constexpr Balancing kHoldBalance{2500, 2500, 10, 10};
constexpr float kTwistPeriod = 0.8f;
constexpr float kTwistTorque = 30000;

// The flame that its template gives it.
constexpr float kFlameDamage = 180;
constexpr KnockBack kFlamePush{.maxForce = 6000, .maxForceToMassRatio = 12};

}  // namespace

Hellhound::Hellhound() : Dinosaur(kTraits) {}

void Hellhound::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  headPullPos_ = rig.object("headPull");
  attackDrives_ = rig.driveProfile("attack");
  flames_ = Breath::addFlame(rig.object("mouth"));
  flames_->ownerAnimal = *this;
  flames_->damage = kFlameDamage;
  flames_->push = kFlamePush;
  rig.requireStates("head", {kHeadAtRest, kHeadBite, kHeadCrouch, kHeadBlow});
  rig.requireStance(kCrouching);
  rig.requireStance(kJumping);
}

void Hellhound::processFightState() {
  if (!trackEnemyOrLeave()) return;
  distanceToTarget = distance(mainRigidBody->position(), motionTarget->position());
  if (!isStiff_) jointStrengthControl->apply(attackDrives_);
  isStiff_ = true;
  voice->processAttackSounds();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      headAnimator->crossFade(kHeadAtRest, kFade);
      setSubstate(Fight::Chase);
      break;
    case Fight::Chase:
      if (distanceToTarget >= kBiteWithin) break;
      // Drawn anew at every change from Chase to Bite, also after a leap or a breath, so it bites
      // for at least 2 s before it can leap again.
      nextLeap_.start(kFirstLeap.draw());
      headAnimator->crossFade(kHeadBite, kFade);
      setSubstate(Fight::Bite);
      break;
    case Fight::Bite: bite(); break;
    case Fight::Crouch: crouchForLeap(); break;
    case Fight::Leap: leap(); break;
    case Fight::WindUp: breathe(kWindUpTime); break;
    case Fight::Breathe: breathe(kBreathTime); break;
    // Returns past the jaw check below, which would otherwise start the hold over in every step.
    case Fight::Hold: return hold();
  }
  // Tested after the switch, so that it overrides the state a case has just set.
  if (!jawBite_->isPiercing()) return;
  idleInit(kFade);
  // After idleInit, so that the crouch is the last animation asked for on the legs and arms.
  crouch(kHeadCrouch, kFade);
  setSubstate(Fight::Hold);
}

/// It bites while it stands steady, and from there leaps or breathes; it chases again an enemy that draws away, and
/// then stays crouched if it was about to leap or breathe.
void Hellhound::bite() {
  // normalizedTime counts whole cycles too, and fmod leaves the part of the current one: at 3.25
  // it pulls, at 3.7 it does not.
  if (std::fmod(headAnimator->normalizedTime(), 1.f) < kBitePart) pullHead();
  if (isUprightWithin(kSteady)) {
    const float bearing = bearingOfTarget();
    // The leap is tried first. With both cooldowns over, a target 30 degrees off gets the leap,
    // one 60 degrees off the breath, and one 120 degrees off more bites.
    if (nextLeap_.isOver() && bearing < kLeapsWithin) {
      // Set directly, without a stance from the traits: the crouch and the leap bring their own
      // animations and forces.
      activityMode = ActivityMode::ATTACK;
      legsAnimatorPlay(kCrouching.legs, kCrouchFade);
      armsAnimatorPlay(kCrouching.arms, kCrouchFade);
      headAnimator->crossFade(kHeadCrouch, kFade);
      setSubstate(Fight::Crouch);
    } else if (nextBreath_.isOver() && bearing < kBreathesWithin) {
      nextBreath_.start(kBreathPeriod.draw());
      idleInit(kFade);
      crouch(kHeadBlow, kCrouchFade);
      setSubstate(Fight::WindUp);
    }
  }
  if (distanceToTarget <= kChaseBeyond) return;
  headAnimator->crossFade(kHeadAtRest, kFade);
  setSubstate(Fight::Chase);
}

void Hellhound::crouchForLeap() {
  timeInState += deltaTime();
  mainRigidBody->addForce(kDown * kCrouchDown);
  // It goes on turning to the target while it crouches, so the leap starts out facing an enemy
  // that has moved.
  direction(kCrouchSteer);
  if (timeInState <= kCrouchTime) return;
  // No fade here or for the arms, so the jump shows as soon as the throw begins.
  legsAnimatorPlay(kJumping.legs, 0);
  armsAnimatorPlay(kJumping.arms, 0);
  setSubstate(Fight::Leap);
}

void Hellhound::leap() {
  timeInState += deltaTime();
  mainRigidBody->addForce(kDown * kLeapDown);
  // The direction is worked out in each step, so the throw follows a moving target; the torque
  // about its right axis acts for just as long.
  if (timeInState < kThrowTime) {
    mainRigidBody->addForce(normalized(motionTarget->position() - mainRigidBody->position()) * kLeapThrow);
    mainRigidBody->addRelativeTorque(kRight * kLeapTorque);
  }
  if (timeInState > kLeapTime) setSubstate(Fight::Enter);
}

/// It winds up for `windUp` seconds and then blows, or breathes for that long and then starts again.
void Hellhound::breathe(float time) {
  timeInState += deltaTime();
  mainRigidBody->addForce(kDown * kCrouchDown);
  balancing(kBreathBalance);
  direction(kCrouchSteer);
  pullHead();
  if (timeInState <= time) return;
  // WindUp and Breathe share this method, and the state tells which one has run out. The flames
  // are blown once, on the way from the first to the second.
  if (subStateAs<Fight>() == Fight::Breathe) return setSubstate(Fight::Enter);
  flames_->blow();
  setSubstate(Fight::Breathe);
}

/// It twists what it holds, a way at a time, until the jaw lets go.
void Hellhound::hold() {
  timeInState += deltaTime();
  balancing(kHoldBalance);
  // The 0.8 s period falls into quarters: a twist about the up axis, a rest, a twist the opposite
  // way, a rest. At 1.3 s the phase is 0.5, which is in the third quarter.
  const float phase = std::fmod(timeInState, kTwistPeriod);
  if (phase > 0 && phase < kTwistPeriod / 4) mainRigidBody->addTorque(kUp * kTwistTorque);
  if (phase > kTwistPeriod / 2 && phase < kTwistPeriod * 3 / 4) mainRigidBody->addTorque(kDown * kTwistTorque);
  if (!jawBite_->isPiercing()) setSubstate(Fight::Enter);
}

void Hellhound::crouch(std::string_view head, float crossPhade) {
  legsAnimatorPlay(kCrouching.legs, crossPhade);
  armsAnimatorPlay(kCrouching.arms, crossPhade);
  headAnimator->crossFade(head, crossPhade);
}

void Hellhound::pullHead() {
  const Vec3 from = headRigidBody->position();
  // The direction is taken from the head itself, but the force acts at the separate pull point.
  headRigidBody->addForceAtPosition(normalized(motionTarget->position() - from) * kHeadPull, headPullPos_->position());
}

float Hellhound::bearingOfTarget() const {
  // Height counts, as the line to the target is not flattened: for a level back, a target 3 m
  // ahead and 3 m up is 45 degrees off, too far for a leap but not for a breath.
  return angleBetween(mainRigidBody->object().forward(), motionTarget->position() - mainRigidBody->position());
}

void Hellhound::calmDown() {
  Dinosaur::calmDown();
  // Restores only what a fight has applied; the cleared flag makes the next fight apply it again.
  if (isStiff_) jointStrengthControl->restore(attackDrives_);
  isStiff_ = false;
}

}  // namespace tussle
