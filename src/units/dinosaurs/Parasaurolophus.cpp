/*
 * Supplies the moves of a fight that the Theropod base steers through the frame settings: charge,
 * attack run and swing. Charge closes the distance, attackRun waits for both reach and a short
 * cooldown, and swing turns the body through steps kept in attackState before handing back to
 * Enter. The side of the swing is fixed in its first step and kept in swingForce, and a set of
 * detectors on the head, chest and tail is switched on only for part of the turn.
 */
#include "units/dinosaurs/Parasaurolophus.h"

#include "shell/Util.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

// Shared by the run and the swing, so tuning it for one changes the other.
constexpr Balancing kSwingBalance{25'000, 12'000, 10, 7};
constexpr Pace kRun{.speed = 4};
constexpr Pace kWalk{.speed = 1.5f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1250},
    .offGroundHeight = 5,
    .orderSpacing = 2,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {10'000, 7000, 5, 5}},
                   .walk = {.balance = {10'000, 12'000, 5, 7}, .steer = {6000, 2.5f}},
                   .run = {.balance = kSwingBalance, .steer = {15'000, 4}, .drive = {5000, 5000, 6}},
                   .recovery = {.force = 10'000, .speed = 5}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = {"LegsRun", "ArmsRun"}},
    .idling = {.glances = {.period = {1.5f, 2.5f}, .fade = 0.5f}},
    .search = {.firstPause = {2, 5}, .offset = {7, 10}, .walk = kWalk, .pause = {6, 11}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{-1, 3.5f}, .vicinity = 6, .headFade = {}},
    .voice = {.attack = {"parasaurolophus_attack", {2, 4}, 5}, .holdsAtCrowd = true},
};

// The entry head state has the same name as kHeadRun, which charge keeps playing; if the state is
// renamed, both have to change.
constexpr Theropod::Frame kFrame{
    .entryHead = "HeadRun", .entryRun = kRun, .leavesBeforeMove = true, .roarsAtEnemy = true, .bites = false};
constexpr Tilt kSteady = Dinosaur::kUsualTilt;

constexpr std::string_view kArmsRun = "ArmsRun";
constexpr std::string_view kArmsAttack = "ArmsAttack";
constexpr std::string_view kHeadRun = "HeadRun";
constexpr std::string_view kHeadShake = "HeadShake";
constexpr std::string_view kHeadDown = "HeadDown";
constexpr std::array<std::string_view, 6> kSwingSounds{"swingSoundHead",  "swingSoundChest", "swingSoundTail2",
                                                       "swingSoundTail3", "swingSoundTail4", "swingSoundTail5"};

// The values of `attackState` within the swing.
constexpr int kBegin = 1;
// These follow on from kBegin, so the values must stay distinct from 1, on which swing does its
// setup.
enum SwingStep { kCounterTurn = 2, kSwinging };

}  // namespace

Parasaurolophus::Parasaurolophus() : Theropod(kTraits, kFrame) {}

void Parasaurolophus::link(Rig& rig) {
  Theropod::link(rig);
  for (std::size_t index = 0; index < kSwingSounds.size(); ++index) {
    Object& detector = rig.object(kSwingSounds[index]);
    addBlowSound(detector, object());
    // Kept so that setSwingSounds can switch the detectors without looking them up in the rig
    // again.
    swingSounds_[index] = detector;
  }
  rig.requireStates("arms", {kArmsAttack});
  rig.requireStates("head", {kFrame.entryHead, kHeadShake, kHeadDown});
}

void Parasaurolophus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    // Nothing to do here for the entry move, whose run and head state are given to the base in
    // kFrame.
    case Fight::Enter: break;
    case Fight::Charge: charge(); break;
    case Fight::AttackRun: attackRun(); break;
    case Fight::Swing: swing(); break;
  }
}

void Parasaurolophus::charge() {
  constexpr float kAttackRunWithin = 7;
  constexpr RandomRange kBeforeSwing{0.6f, 1.2f};
  // Set on every pass, because attackRun can come back here after it has changed the speed of the
  // limbs.
  armsAnimator->speed = 1;
  legsAnimator->speed = kRun.speed;
  keepPlaying(*armsAnimator, kArmsRun);
  keepPlaying(*headAnimator, kHeadRun);
  if (distanceToTarget >= kAttackRunWithin) return;
  // Started on each change to the attack run, so a swing comes at least 0.6 to 1.2 s after it,
  // even when the enemy is in reach already. Falling back to the charge and closing in again draws
  // a new wait.
  nextAttack_.start(kBeforeSwing.draw());
  setSubstate(Fight::AttackRun);
}

/// Faster and shaking its head, until the target, or the enemy's middle, is within reach of a swing.
void Parasaurolophus::attackRun() {
  constexpr float kAttackRate = 2.5f;
  constexpr float kChargeBeyond = 8;
  constexpr float kSwingWithin = 3.5f;
  setLimbsSpeed(kAttackRate);
  keepPlaying(*armsAnimator, kArmsAttack);
  keepPlaying(*headAnimator, kHeadShake);
  // The run starts below 7 and is given up only above 8, which stops the two moves from
  // alternating at the border: at 7.5 a charging animal goes on charging and one in its attack run
  // stays in it.
  if (distanceToTarget > kChargeBeyond) setSubstate(Fight::Charge);
  const float toEnemy = Util::getDistance2D(mainRigidBody->position(), enemySearcher->closestEnemy->position());
  // Tested after the fallback to the charge, so it has the last word: with the target at 9 but the
  // enemy's middle at 3, and the wait over, the result is a swing.
  if ((distanceToTarget < kSwingWithin || toEnemy < kSwingWithin) && nextAttack_.isOver()) setSubstate(Fight::Swing);
}

/// A short turn away, then a hard one towards the side that the target is on.
void Parasaurolophus::swing() {
  constexpr float kTorque = 80'000;
  constexpr float kCounterTurnFor = 0.1f;
  constexpr float kTurnsFor = 0.5f;
  constexpr float kDuration = 0.8f;
  constexpr float kSoundsFrom = 0.2f;
  constexpr float kSoundsUntil = 0.8f;
  constexpr float kHeadDownForce = 1000;
  if (attackState == kBegin) {
    idleInit(0.5f);
    headAnimator->play(kHeadDown);
    // The sign is taken once, so a target that crosses over during the swing does not reverse it.
    // With the target at x = -2 the force is -80,000: the counter turn twists with +80,000 and the
    // swing itself with -80,000.
    swingForce = localTarget().x > 0 ? kTorque : -kTorque;
    toStep(kCounterTurn);
    return;
  }
  timeInState += deltaTime();
  const bool isSteady = isUprightWithin(kSteady);
  if (attackState == kCounterTurn) {
    // A leaning body gets no twist, yet the time runs on, so an unsteady start shortens the
    // counter turn and does not delay the swing.
    if (isSteady) twist(-swingForce);
    if (timeInState <= kCounterTurnFor) return;
    toStep(kSwinging);
    // Both switches are set up together on the one pass that changes the step; doing this in the
    // swinging step would schedule them again on every pass.
    after(seconds(kSoundsFrom), [this] { setSwingSounds(true); });
    after(seconds(kSoundsUntil), [this] { setSwingSounds(false); });
    return;
  }
  // Acts whether or not the body is steady, unlike the balancing and the twist below.
  headRigidBody->addForce(kDown * kHeadDownForce);
  if (isSteady) {
    balancing(kSwingBalance);
    // The torque stops at 0.5 while the move lasts to 0.8, so the body carries on by its own
    // momentum, still balanced, before the next entry.
    if (timeInState < kTurnsFor) twist(swingForce);
  }
  if (timeInState > kDuration) setSubstate(Fight::Enter);
}

void Parasaurolophus::setSwingSounds(bool on) {
  for (const Ref<Object>& detector : swingSounds_) {
    if (detector) detector->setActive(on);
  }
}

void Parasaurolophus::keepPlaying(Animator& animator, std::string_view state) {
  // The moves call this on every pass, so without the test the state would be asked to play again
  // while it is already running.
  if (!animator.isPlaying(state)) animator.play(state);
}

}  // namespace tussle
