/*
 * Fights as a series of timed moves, run step by step through `fight`. `approach` chases the enemy
 * and, once the jaws pierce something, hands over to `crush` or `holdAndShake` by the prey's mass
 * and full health; both go back to `Enter` when they are done. The moves share `attackState`, the
 * step within a move, and `timeInState`, a clock that runs up in `crush` but down in
 * `holdAndShake`. The attack drives are applied in the approach and late in a crush, and restored
 * by the other steps that need the usual strength.
 */
#include "units/dinosaurs/Spinosaurus.h"

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kMovingBalance{60'000, 40'000, 10, 7};
constexpr Pace kWalk{.speed = 1};
constexpr Pace kRun{.speed = 1.6f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 2800},
    .offGroundHeight = 6,
    .orderSpacing = 3,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {40'000, 30'000, 10, 7}},
                   .walk = {.balance = kMovingBalance, .steer = {20'000, 1.5f}, .drive = {2500, 1500, 2}},
                   .run = {.balance = kMovingBalance, .steer = {35'000, 2.5f}, .drive = {4600, 2000, 4}},
                   .recovery = {.force = 25'000, .speed = 5}},
    .idling = {.fade = 0.2f, .glances = {.period = {2, 4}, .fade = 0.6f}},
    .search = {.offset = {6, 11}, .walk = {.speed = 1, .fade = 0.3f}, .pause = {6, 11}, .entryFade = 0.2f},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 5,
               .floor = Floor{-2, 6},
               .vicinity = 5,
               .waitUntilUpright = Dinosaur::kUsualTilt},
    .voice = {.attack = {"spinosaurus_attack", {2, 4}, 7}},
};

// It never backs off in its approach.
constexpr Dinosaur::Approach kApproach{
    .run = {1.6f, 0.2f}, .walk = {1, 0.3f}, .walkWithin = 10, .runBeyond = 11, .floor = {2, 6}};
constexpr Dinosaur::Lunge kLunge{
    .period = {1.3f, 1.5f}, .duration = 0.5f, .force = 7000, .states = {"HeadBite", "HeadBite2", "HeadBite3"}};
// A crush in progress runs to its end when the enemy is lost.
constexpr Theropod::Frame kFrame{.entryHead = "HeadAttack",
                                 .finishedMoves = {static_cast<int>(Spinosaurus::Fight::Crush)}};
constexpr Theropod::Shake kStandingShake{.torque = 160'000, .period = 0.8f, .backFrom = 0.4f};

constexpr float kAttackWithin = 9;
// Kilograms, and full health: lighter and frailer prey is crushed.
constexpr float kGrabbedMass = 200;
constexpr float kSmallPreyMass = 250;
constexpr float kSmallPreyHealth = 1000;
constexpr float kShakeDamage = 260;

constexpr std::string_view kHeadCrush = "HeadCrush";

constexpr float kHoldFade = 0.5f;
constexpr float kQuickFade = 0.2f;

// The values of `attackState` within each move.
constexpr int kBegin = 1;
// Both lists of steps start at 2, after the shared `kBegin`. `crush` compares its steps with `<`,
// so they must stay in the order in which they happen.
enum CrushStep { kClosing = 2, kCrunching, kTwisting, kSwinging, kDone };
enum ShakeStep { kStanding = 2, kBacking };

}  // namespace

Spinosaurus::Spinosaurus() : Theropod(kTraits, kFrame) {}

void Spinosaurus::link(Rig& rig) {
  Theropod::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  headPullRef = rig.object("headPullRef");
  headPullPos1 = rig.object("headPullPos1");
  headPullPos2 = rig.object("headPullPos2");
  headTwistPos = rig.object("headTwistPos");
  hands_ = {Hand{rig.body("lowerArmL"), rig.object("handPullPosL")},
            Hand{rig.body("lowerArmR"), rig.object("handPullPosR")}};
  rig.requireStates("head", kLunge.states);
  rig.requireStates("head", {kFrame.entryHead, kHeadCrush});
}

void Spinosaurus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::Crush: crush(); break;
    case Fight::HoldAndShake: holdAndShake(); break;
  }
}

// Puts back the drives that `approach` and `crush` apply, which would otherwise stay on when a
// fight breaks off in the middle of a move.
void Spinosaurus::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

void Spinosaurus::approach() {
  constexpr float kHeadPull = 2000;
  if (!hasEnemy()) return;
  jointStrengthControl->apply(attackDrives_);
  setMotion(kApproach);
  if (distanceToTarget < kAttackWithin) {
    grab();
    bite();
  }
  // The head is drawn to the target at any distance, not just within biting range. The way is
  // measured from one point of the head and the force acts at another.
  const Vec3 way = normalized(getTargetPoint() - headPullRef->position());
  headRigidBody->addForceAtPosition(way * kHeadPull, headPullPos1->position());
  if (!jawBite->isPiercing()) return;
  // Both limits must be met: prey of 240 kg with a full health of 1200 is shaken, not crushed.
  // Full health counts, so a strong animal that is badly wounded does not pass for a frail one.
  const bool isSmall =
      jawBite->getPiercedAnimalMass() < kSmallPreyMass && jawBite->getPiercedAnimalFullHealth() < kSmallPreyHealth;
  setSubstate(isSmall ? Fight::Crush : Fight::HoldAndShake);
}

/// Both hands reach for light prey, for half a second every 1.5 to 2 s.
void Spinosaurus::grab() {
  constexpr RandomRange kBetweenGrabs{1.5f, 2};
  constexpr float kReach = 0.5f;
  constexpr float kPull = 1000;
  if (enemyMass() >= kGrabbedMass) return;
  // `nextGrab_` spaces the grabs and `grabbing_` times the reach within each. With a draw of 1.6 s
  // the hands pull for 0.5 s and rest for 1.1 s.
  if (nextGrab_.tryStart(kBetweenGrabs.draw())) grabbing_.start(kReach);
  if (grabbing_.isOver()) return;
  for (const Hand& hand : hands_) {
    const Vec3 way = normalized(getTargetPoint() - hand.body->position());
    hand.body->addForceAtPosition(way * kPull, hand.pullPos->position());
  }
}

void Spinosaurus::bite() {
  lunge(kLunge, headPullRef->position(), (headPullPos1->position() + headPullPos2->position()) / 2.f);
}

/// Crunches the prey dead in its jaws, swings its head and drops what is left.
void Spinosaurus::crush() {
  constexpr float kCrunchHeardAt = 0.6f;
  constexpr float kKillsAt = 0.8f;
  constexpr float kTwistsUntil = 0.95f;
  constexpr float kSwingsFrom = 1.4f;
  constexpr float kLetsGoAt = 1.9f;
  constexpr float kDuration = 2.2f;
  constexpr float kSwing = 10'000;
  constexpr float kTwistShare = -1.5f;
  // Counts up, so the move relies on being entered with `timeInState` at zero and `attackState` at
  // `kBegin`. The crunch is then heard at 0.6 s, the prey crunched at 0.8 s, the head swung from
  // 1.4 s, the jaws opened at 1.9 s and the move ended at 2.2 s.
  timeInState += deltaTime();
  switch (attackState) {
    case kBegin:
      idleInit(kHoldFade);
      jointStrengthControl->restore(attackDrives_);
      headAnimator->crossFade(kHeadCrush, kHoldFade);
      attackState = kClosing;
      break;
    case kClosing:
      if (timeInState <= kCrunchHeardAt) break;
      playCrunch(headPullRef->position());
      attackState = kCrunching;
      break;
    case kCrunching:
      if (timeInState <= kKillsAt) break;
      crunchHeldPrey();
      // Drawn once and kept, since the twist and the swing both take their sign from it.
      swingForce = Util::negOrPos() * kSwing;
      attackState = kTwisting;
      break;
    case kTwisting:
      jointStrengthControl->apply(attackDrives_);
      // The twist goes against the sign of the coming swing: with `swingForce` at 10,000 it is
      // -15,000. Between 0.95 and 1.4 s no force is added here.
      if (timeInState < kTwistsUntil) {
        headRigidBody->addForceAtPosition(headRigidBody->object().forward() * swingForce * kTwistShare,
                                          headTwistPos->position());
      }
      if (timeInState > kSwingsFrom) attackState = kSwinging;
      break;
    case kSwinging:
      // Flattened and then brought back to unit length, the direction keeps the swing level and at
      // full strength when the head is tilted.
      headRigidBody->addForceAtPosition(normalized(horizontal(headRigidBody->object().forward())) * swingForce,
                                        headPullPos1->position());
      if (timeInState <= kLetsGoAt) break;
      jawBite->stopPiercing();
      attackState = kDone;
      break;
  }
  // A bite lost before the crunch is heard breaks the move off. After that it no longer matters,
  // because the move opens the jaws itself at 1.9 s and still has to run on to 2.2 s.
  if ((!jawBite->isPiercing() && attackState < kCrunching) || timeInState > kDuration) setSubstate(Fight::Enter);
}

/// In bouts of 1.5 to 1.9 s, standing or backing away, each of which ends in a wound, for as long as the prey is held
/// alive.
void Spinosaurus::holdAndShake() {
  constexpr float kFeetBrace = 1000;
  constexpr float kTurnAway = 10;
  if (attackState == kBegin) {
    startShaking();
  } else {
    // Counts down from the length that `startShaking` drew for this bout.
    timeInState -= deltaTime();
    if (attackState == kStanding) {
      pushFeetDown(kFeetBrace);
      shake(kStandingShake);
    } else {
      // Worked out afresh from the body at each step, the point stays 10 m off to its side and is
      // never reached, so it keeps turning as it backs away.
      overrideMotionTarget(mainRigidBody->position() + mainRigidBody->object().right() * turnDir * kTurnAway);
    }
    if (timeInState < 0) {
      hurtHeldPrey(*jawBite, damageMultiplier * kShakeDamage, this);
      attackState = kBegin;
    }
  }
  // Asked after the wound, so that prey which is no longer held alive at the end of a bout is
  // dropped in the same step and no further bout begins.
  if (heldPrey(*jawBite)) return;
  jawBite->stopPiercing();
  setSubstate(Fight::Enter);
}

void Spinosaurus::startShaking() {
  constexpr float kStandChance = 0.65f;
  constexpr RandomRange kBout{1.5f, 1.9f};
  constexpr float kBackingFade = 0.3f;
  constexpr float kBackingRate = 1.5f;
  headAnimator->crossFade(kHeadCrush, kQuickFade);
  // The approach left the attack drives on; a bout is fought without them.
  jointStrengthControl->restore(attackDrives_);
  if (gameRandom().chance(kStandChance)) {
    idleInit(kHoldFade);
    attackState = kStanding;
  } else {
    walkBackwardsInit(kBackingFade, kBackingRate);
    turnDir = Util::negOrPos();
    attackState = kBacking;
  }
  timeInState = kBout.draw();
}

}  // namespace tussle
