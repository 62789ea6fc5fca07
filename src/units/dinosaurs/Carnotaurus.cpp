/*
 * Lunges with its jaws until they pierce something, then punishes the held prey according to its
 * mass and health: a twist, one heavy slam, or a shake or series of light slams. beforeMove() may
 * open the jaws between steps, so the moves have to cope with prey that is gone: slamSeries() and
 * twist() end, heavySlam() carries on. attackState holds the phase within a move, and the moves
 * rely on finding it at 1 when they begin. Each move ends by going back to Enter.
 */
#include "units/dinosaurs/Carnotaurus.h"

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 1};
constexpr Pace kRun{.speed = 1.9f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1250, .deathDrag = 50},
    .offGroundHeight = 4.5f,
    .orderSpacing = 2,
    .mainTurnLimit = 45,
    .chestTurnLimit = 45,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {10'000, 4000, 10, 5}},
                   .walk = {.balance = {10'000, 8000, 10, 7}, .steer = {7000, 1.5f}, .drive = {500, 800, 1}},
                   .run = {.balance = {15'000, 8000, 10, 10}, .steer = {12'000, 3}, .drive = {1000, 1400, 5}},
                   .recovery = {.force = 8000, .speed = 5, .stable = {0.2f, 0.3f}}},
    .idling = {.fade = 0.3f, .glances = {.period = {3, 4.5f}}},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {6, 11}, .glances = Glances{.period = {2, 4}}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{-1, 4}, .vicinity = 6},
    .voice = {.attack = {"carnotaurus_attack", {2, 4}}, .holdsAtCrowd = true},
};

constexpr Dinosaur::Approach kApproach{.run = {1.9f, 0.4f},
                                       .walk = {1.2f, 0.4f},
                                       .backwards = {1.2f, 0.4f},
                                       .walkWithin = 6,
                                       .runBeyond = 6.5f,
                                       .backWithin = 2,
                                       .walkBeyond = 3,
                                       .floor = {1, 4}};
constexpr Dinosaur::Lunge kLunge{
    .period = {0.8f, 1}, .duration = 0.6f, .force = 2500, .states = {"HeadBite1", "HeadBite2", "HeadBite3"}};
// Slams in progress run to their end when the enemy is lost.
constexpr Theropod::Frame kFrame{.leavesBeforeMove = true,
                                 .finishedMoves = {static_cast<int>(Carnotaurus::Fight::SlamSeries),
                                                   static_cast<int>(Carnotaurus::Fight::HeavySlam)}};
constexpr Tilt kHoldsWithin = Dinosaur::kUsualTilt;

constexpr float kLungeWithin = 4.5f;
constexpr float kHeadPullWithin = 10;
// Kilograms and full health: heavier or hardier prey is twisted, lighter slammed once, the lightest many times.
constexpr float kHeavyPrey = 150;
constexpr float kHardyPrey = 800;
constexpr float kLightPrey = 50;
constexpr float kLiftPerKilogram = 10;
constexpr float kFeetBrace = 500;
constexpr float kHoldFade = 0.2f;

constexpr std::string_view kLegsCrouch = "LegsCrouch";
constexpr std::string_view kHeadShake = "HeadShake";
constexpr std::string_view kHeadShake2 = "HeadShake2";
constexpr std::string_view kHeadUp = "HeadSlamSmallAnimUp";
constexpr std::string_view kHeadUpSlow = "HeadSlamSmallAnimUpSlow";
constexpr std::string_view kHeadDown = "HeadSlamSmallAnimDown";

constexpr Carnotaurus::Slam kSeriesSlam{.raise = kHeadUp, .lift = 1000, .blow = 6000, .damage = 300};
constexpr Carnotaurus::Slam kHeavySlam{.raise = kHeadUpSlow, .lift = 2000, .blow = 15'000, .damage = 700};

// The values of `attackState`.
constexpr int kShaking = 1;
// kRaising and kTwisting are both 2, and kShaking and kBegin both 1, so a value means something
// only together with the move that is running.
constexpr int kRaising = 2;
constexpr int kFalling = 3;
constexpr int kBegin = 1;
constexpr int kTwisting = 2;

}  // namespace

Carnotaurus::Carnotaurus() : Theropod(kTraits, kFrame) {}

void Carnotaurus::link(Rig& rig) {
  Theropod::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  headRefPos = rig.object("headRefPos");
  headPullPos = rig.object("headPullPos");
  rig.requireStates("head", kLunge.states);
  rig.requireStates("head", {kHeadShake, kHeadShake2, kHeadUp, kHeadUpSlow, kHeadDown});
  rig.requireStates("legs", {kLegsCrouch});
}

void Carnotaurus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::SlamSeries: slamSeries(); break;
    case Fight::HeavySlam: heavySlam(); break;
    case Fight::Twist: twist(); break;
  }
}

/// A bite cannot be kept off balance.
void Carnotaurus::beforeMove() {
  if (!isUprightWithin(kHoldsWithin) && jawBite->isPiercing()) jawBite->stopPiercing();
}

void Carnotaurus::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

// At 8 m the head is only pulled towards the target, at 4 m it lunges as well. The hold is chosen
// last, because it moves the fight on to another state.
void Carnotaurus::approach() {
  constexpr float kHeadPull = 500;
  setMotion(kApproach);
  jointStrengthControl->restore(attackDrives_);
  if (distanceToTarget < kLungeWithin) lunge(kLunge, headRefPos->position(), headPullPos->position());
  if (distanceToTarget < kHeadPullWithin) pullHeadToTarget(kHeadPull, headRefPos->position(), headPullPos->position());
  if (jawBite->isPiercing()) chooseHold();
}

// Mass or health alone is enough for the twist, which is tested first: prey of 40 kg with a full
// health of 900 is twisted, while with 300 it is shaken or slammed in a series. Prey of 100 kg
// with 300 gets the heavy slam, which sets its own poses.
void Carnotaurus::chooseHold() {
  constexpr float kShakeChance = 0.3f;
  constexpr int kMostSlams = 4;
  const float mass = jawBite->getPiercedAnimalMass();
  if (mass > kHeavyPrey || jawBite->getPiercedAnimalFullHealth() > kHardyPrey) {
    backLegAnimatorPlay(kLegsCrouch, kHoldFade);
    headAnimator->crossFade(kHeadShake2, kHoldFade);
    return setSubstate(Fight::Twist);
  }
  if (mass > kLightPrey) return setSubstate(Fight::HeavySlam);
  backLegAnimatorPlay(kLegsCrouch, kHoldFade);
  // Entered before the phase is set, so that entering cannot undo it. A shake sets no phase and
  // relies on the 1 of kShaking.
  setSubstate(Fight::SlamSeries);
  if (gameRandom().chance(kShakeChance)) {
    headAnimator->crossFade(kHeadShake, kHoldFade);
  } else {
    headAnimator->crossFade(kHeadUp, kHoldFade);
    numberOfSlams = gameRandom().below(1, kMostSlams + 1);
    attackState = kRaising;
  }
}

/// Shakes the prey, or slams it down as many times as it chose, and lets go.
void Carnotaurus::slamSeries() {
  jointStrengthControl->apply(attackDrives_);
  // slam() is true once a fall has ended; the next raise then begins and one slam is counted off.
  // With 2 to go, the first fall leaves 1; the second leaves 0, and the test below ends the move
  // in the same step.
  if (attackState != kShaking && slam(kSeriesSlam)) {
    headAnimator->play(kHeadUp);
    attackState = kRaising;
    --numberOfSlams;
  }
  if (attackState != kShaking) lightenHeldCorpse();
  // A shake ends when no prey is held any more, but slams go on with a corpse as long as the jaws
  // pierce it. A fall is not cut short by the count.
  const bool isOver = attackState == kShaking   ? !isPreyHeld()
                      : attackState == kRaising ? !jawBite->isPiercing() || numberOfSlams == 0
                                                : !jawBite->isPiercing();
  if (!isOver) return;
  // A fall ends the move only when the jaws are open already, so there is nothing to let go.
  if (attackState != kFalling) jawBite->stopPiercing();
  setSubstate(Fight::Enter);
}

/// Raises the prey slowly and brings it down once with all its weight, whether or not the jaws still hold it.
void Carnotaurus::heavySlam() {
  jointStrengthControl->apply(attackDrives_);
  if (attackState == kBegin) {
    backLegAnimatorPlay(traits().stances.idle.legs, kHoldFade);
    headAnimator->crossFade(kHeadUpSlow, kHoldFade);
    attackState = kRaising;
    return;
  }
  // Has to come before slam(), which on this same step moves attackState on to kFalling; after it
  // the crouch would not start.
  if (attackState == kRaising && isHeadDone(kHeadUpSlow)) backLegAnimatorPlay(kLegsCrouch, kHoldFade);
  if (!slam(kHeavySlam)) return;
  jawBite->stopPiercing();
  setSubstate(Fight::Enter);
}

// Runs one step of a raise or a fall and returns true on the step that the fall ends, when the
// damage is dealt. The caller then has to leave kFalling, or the prey would be hurt again on the
// next step.
bool Carnotaurus::slam(const Slam& slam) {
  // Prey of 100 kg adds 1000: the heavy slam lifts with 3000 and strikes down with 16,000.
  const float preyWeight = jawBite->getPiercedAnimalMass() * kLiftPerKilogram;
  pushFeetDown(kFeetBrace);
  if (attackState == kRaising) {
    pushHead(preyWeight + slam.lift);
    if (isHeadDone(slam.raise)) startFall();
    return false;
  }
  pushHead(-(preyWeight + slam.blow));
  processSlamSound();
  if (!isHeadDone(kHeadDown)) return false;
  hurtHeldPrey(*jawBite, slam.damage, this);
  return true;
}

void Carnotaurus::startFall() {
  headAnimator->play(kHeadDown);
  slowedCount = 0;
  attackState = kFalling;
}

/// Jerks its body about the world's vertical, away from the side that the prey hangs on, every 1.5 to 2.25 s.
void Carnotaurus::twist() {
  constexpr float kTorque = 70'000;
  constexpr RandomRange kPeriod{1.5f, 2.25f};
  constexpr float kJerkFrom = 1.2f;
  constexpr float kJerkUntil = 1.5f;
  if (!isPreyHeld()) {
    jawBite->stopPiercing();
    return setSubstate(Fight::Enter);
  }
  if (attackState == kBegin) {
    const Vec3 middle = heldPrey(*jawBite)->animalInfo->getBodyMidPointObjectSafe().position();
    twistForce = mainRigidBody->object().toLocalPoint(middle).x < 0 ? kTorque : -kTorque;
    // Here timeInState counts down. Drawn as 2, it leaves 0.5 s of waiting, 0.3 s of jerking
    // between 1.5 and 1.2, and 1.2 s of rest; then kBegin looks again at which side the prey hangs
    // on.
    timeInState = kPeriod.draw();
    attackState = kTwisting;
    return;
  }
  if (timeInState > kJerkFrom && timeInState < kJerkUntil) mainRigidBody->addTorque(kUp * twistForce);
  timeInState -= deltaTime();
  if (timeInState < 0) attackState = kBegin;
}

/// One thud a slam: on the second step after the falling head has stopped, once the fall is well under way.
void Carnotaurus::processSlamSound() {
  constexpr float kUnderWay = 0.4f;
  constexpr float kStillFalling = 0.1f;
  constexpr int kSoundsAt = 2;
  const float height = headPullPos->position().y;
  // A drop from 1.5 to 1.35 is still a fall, one from 1.35 to 1.3 counts as stopped. The increment
  // comes last so that only such steps count, and the limit keeps the thud from repeating.
  if (slowedCount < kSoundsAt && headAnimator->normalizedTime() > kUnderWay &&
      height > lastHeadHeight - kStillFalling && ++slowedCount == kSoundsAt) {
    Util::playOneOf(slamSound, headRigidBody->position(), 1, 0.7f);
  }
  lastHeadHeight = height;
}

/// The state is playing, no longer fading in, and has played to its end.
bool Carnotaurus::isHeadDone(std::string_view state) const {
  constexpr float kPlayedOut = 0.99f;
  return headAnimator->isPlaying(state) && !headAnimator->isFading() && headAnimator->normalizedTime() > kPlayedOut;
}

void Carnotaurus::pushHead(float force) {
  headRigidBody->addForceAtPosition(kUp * force, headPullPos->position());
}

void Carnotaurus::lightenHeldCorpse() {
  constexpr float kCorpseMass = 10;
  // No held prey though the jaws still pierce means a corpse.
  if (!jawBite->isPiercing() || heldPrey(*jawBite)) return;
  if (const Ref<RigidBody>& body = jawBite->getPiercedRigidBody()) body->setMass(kCorpseMass);
}

bool Carnotaurus::isPreyHeld() const {
  return heldPrey(*jawBite) != nullptr;
}

}  // namespace tussle
