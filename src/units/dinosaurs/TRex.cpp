/*
 * Fights in timed moves, run step by step through `fight`. From `approach` it either slams a light
 * enemy with its body or, once the jaws pierce something, takes the move that `chooseHold` picks.
 * Those moves kill or wound the prey and end in `Enter`. They share `attackState` as the step
 * within a move, `timeInState` as the clock and `swingForce` as the signed torque, which has to be
 * set before a twist uses it. The clock runs up in each move but `holdAndShake`, where it is drawn
 * anew and runs down.
 */
#include "units/dinosaurs/TRex.h"

#include <cmath>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/SoundOnEnable.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Balancing kMovingBalance{60'000, 40'000, 10, 7};
constexpr Pace kWalk{.speed = 1, .fade = 0.2f};
constexpr Pace kRun{.speed = 1.6f, .fade = 0.2f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 3000},
    .offGroundHeight = 6.5f,
    .orderSpacing = 3,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {60'000, 30'000, 10, 7}},
                   .walk = {.balance = kMovingBalance, .steer = {20'000, 1.5f}, .drive = {3000, 2000, 3}},
                   .run = {.balance = kMovingBalance, .steer = {35'000, 2}, .drive = {5000, 2000, 4}},
                   .recovery = {.force = 30'000, .speed = 5}},
    .idling = {.glances = {.period = {2, 4}}, .voiced = true},
    .search = {.offset = {6, 11}, .walk = kWalk, .pause = {6, 9}, .entryFade = 1, .stopFade = 1},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 9, .floor = Floor{-2, 5}, .vicinity = 6},
    .voice = {.idle = {"trex_idle", {3, 7}}, .attack = {"trex_attack", {2, 4}}, .holdsAtCrowd = true},
};

// The limits come in pairs with a gap, 9 and 10 for the run and 3.5 and 4.5 for backing, which
// keeps the pace from flickering at a single distance.
constexpr Dinosaur::Approach kApproach{.run = kRun,
                                       .walk = kWalk,
                                       .backwards = kWalk,
                                       .walkWithin = 9,
                                       .runBeyond = 10,
                                       .backWithin = 3.5f,
                                       .walkBeyond = 4.5f,
                                       .floor = {2, 6}};
constexpr Dinosaur::Lunge kLunge{
    .period = {0.9f, 1.1f}, .duration = 0.5f, .force = 10'000, .states = {"HeadBite1", "HeadBite2", "HeadBite3"}};

// Metres to the target.
constexpr float kLungeWithin = 8;
constexpr float kSlamWithin = 4.5f;
constexpr float kSlamClearance = 1.5f;
// Kilograms, and full health.
constexpr float kSlammedMass = 200;
constexpr float kSmallPreyMass = 250;
constexpr float kSmallPreyHealth = 1200;
// Newton metres.
constexpr float kSwingTorque = 300'000;
constexpr float kSlamTorque = 200'000;

constexpr float kHoldDamage = 300;
constexpr float kQuickFade = 0.2f;

// Listed as a finished move, a crush runs to its end even when the enemy is lost.
constexpr Theropod::Frame kFrame{.finishedMoves = {static_cast<int>(TRex::Fight::Crush)}, .roarVolume = 0.6f};
constexpr Theropod::Shake kKillingShake{.torque = 100'000, .period = 0.6f, .backFrom = 0.3f};
constexpr Theropod::Shake kHoldingShake{.torque = 250'000, .period = 0.8f, .backFrom = 0.4f};

constexpr std::string_view kHeadShake = "HeadShake";
constexpr std::string_view kHeadDownBite = "HeadDownBite";
constexpr std::string_view kHeadBiting = "HeadBiting";
constexpr std::string_view kHeadLowLeft = "HeadLeft2Low";
constexpr std::string_view kHeadLowRight = "HeadRight2Low";
constexpr std::string_view kLegsCrouch = "LegsCrouch";
constexpr std::string_view kLegsCrouchLow = "LegsCrouchLow";

// The values of `attackState` within each move.
constexpr int kBegin = 1;
// `crush` compares these steps with `<`, so they must stay in the order in which they happen.
enum CrushStep { kLowering = 2, kCrunching, kPressing };
enum HoldStep { kChoosing = 2, kPullingDown, kShaking };
enum SlamStep { kWindingUp = 2, kSlamming };

}  // namespace

TRex::TRex() : Theropod(kTraits, kFrame) {}

void TRex::link(Rig& rig) {
  Theropod::link(rig);
  headPullRef = rig.object("headPullRef");
  headPullPos1 = rig.object("headPullPos1");
  headPullPos2 = rig.object("headPullPos2");
  spinePullPos = rig.object("spinePullPos");
  swingSound = rig.object("swingSound");
  // The whoosh is tied to the object being enabled, so `bodySlam` plays it by switching the object
  // on and must switch it off again before the next one.
  swingSound->add<SoundOnEnable>(sound("whoosh_heavy"));
  rig.requireStates("head", kLunge.states);
  rig.requireStates("head", {kHeadShake, kHeadDownBite, kHeadBiting, kHeadLowLeft, kHeadLowRight});
  rig.requireStates("legs", {kLegsCrouch, kLegsCrouchLow});
}

void TRex::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::ShakeToDeath: shakeToDeath(); break;
    case Fight::Crush: crush(); break;
    case Fight::Swing: swing(); break;
    case Fight::HoldAndShake: holdAndShake(); break;
    case Fight::BodySlam: bodySlam(); break;
  }
}

void TRex::approach() {
  constexpr float kHeadPull = 1000;
  if (!hasEnemy()) return;
  setMotion(kApproach);
  pullHeadToTarget(kHeadPull, headPullRef->position(), headPullPos1->position());
  if (distanceToTarget < kSlamWithin) considerBodySlam();
  if (distanceToTarget < kLungeWithin) bite();
  // Comes last and cannot undo a slam chosen above on the strength of an earlier bite, since
  // `considerBodySlam` refuses while the jaws pierce.
  if (jawBite->isPiercing()) setSubstate(chooseHold());
}

void TRex::bite() {
  lunge(kLunge, headPullRef->position(), (headPullPos1->position() + headPullPos2->position()) / 2.f);
}

void TRex::considerBodySlam() {
  constexpr float kBetweenTries = 1;
  constexpr float kBetweenSlams = 3;
  // Each try uses up a second, even one that is then turned down. Without this the even chance
  // below would be drawn at every step and a slam would follow almost at once.
  if (!nextBodySlam_.tryStart(kBetweenTries)) return;
  if (enemyMass() >= kSlammedMass || !gameRandom().chance(0.5f) || jawBite->isPiercing()) return;
  // The target must lie more than 1.5 m ahead; one beside or beneath the body is not slammed.
  if (localTarget().z <= kSlamClearance) return;
  // Signed towards the target's side. `bodySlam` reads both the torque and the choice of head
  // poses from it, so it is set before the substate changes.
  swingForce = localTarget().x > 0 ? kSlamTorque : -kSlamTorque;
  // Replaces the one second of the try with a longer wait once a slam is really made.
  nextBodySlam_.start(kBetweenSlams);
  setSubstate(Fight::BodySlam);
}

/// Prey that is both light and frail dies in the jaws; anything else is worn down.
TRex::Fight TRex::chooseHold() const {
  // Prey of 100 kg with a full health of 1300 is light but not frail, so it is swung or held and
  // shaken.
  const bool isFrail = jawBite->getPiercedAnimalFullHealth() < kSmallPreyHealth;
  const bool isSmall = jawBite->getPiercedAnimalMass() < kSmallPreyMass && isFrail;
  return gameRandom().pick(isSmall ? std::array{Fight::ShakeToDeath, Fight::Crush}
                                   : std::array{Fight::Swing, Fight::HoldAndShake});
}

void TRex::shakeToDeath() {
  constexpr float kDuration = 2;
  timeInState += deltaTime();
  if (attackState == kBegin) {
    idleInit(kQuickFade);
    headAnimator->crossFade(kHeadShake, kQuickFade);
    ++attackState;
  } else {
    shake(kKillingShake);
  }

  // Prey that slips out before the 2 s are over escapes the kill; the jaws must still pierce when
  // the time is up.
  if (!jawBite->isPiercing()) {
    setSubstate(Fight::Enter);
  } else if (timeInState > kDuration) {
    setSubstate(Fight::Enter);
    killHeldPrey(*jawBite);
  }
}

void TRex::crush() {
  constexpr float kCrunchHeardAt = 0.8f;
  constexpr float kKillsAt = 1;
  constexpr float kDuration = 1.5f;
  constexpr float kHeadPull = 2000;
  constexpr float kPressForce = 20'000;
  // Relies on `timeInState` being zero on entry: the crunch is heard at 0.8 s, the prey crunched
  // at 1 s, and the head pressed down from the next step until 1.5 s.
  timeInState += deltaTime();
  pullHeadDown(kHeadPull, headPullPos1->position());
  switch (attackState) {
    case kBegin:
      idleInit(kQuickFade);
      backLegAnimatorPlay(kLegsCrouch, 0.5f);
      headAnimator->crossFade(kHeadDownBite, 0.5f);
      attackState = kLowering;
      break;
    case kLowering:
      if (timeInState <= kCrunchHeardAt) break;
      playCrunch(headPullRef->position());
      attackState = kCrunching;
      break;
    case kCrunching:
      if (timeInState <= kKillsAt) break;
      crunchHeldPrey();
      attackState = kPressing;
      break;
    case kPressing: headRigidBody->addForce(kDown * kPressForce); break;
  }
  // Losing the bite ends the move only before the crunch is heard. From then on the move plays out
  // in full, whether or not the jaws still hold.
  if ((!jawBite->isPiercing() && attackState < kCrunching) || timeInState > kDuration) setSubstate(Fight::Enter);
}

void TRex::swing() {
  constexpr float kSwingsFrom = 0.5f;
  constexpr float kSwingsUntil = 0.8f;
  constexpr float kDuration = 0.9f;
  constexpr float kFastestPreyRoll = 5;
  timeInState += deltaTime();
  if (attackState == kBegin) {
    idleInit(kQuickFade);
    headAnimator->crossFade(kHeadBiting, kQuickFade);
    // Signed away from the side on which the target lies, the reverse of the choice made for a
    // slam.
    swingForce = localTarget().x > 0 ? -kSwingTorque : kSwingTorque;
    const Ref<IAnimal>& prey = jawBite->getPiercedAnimalScript();
    // Kept for the whole swing. It stays null when the bite yields no animal, and the twist below
    // then acts on the attacker alone.
    enemyBackSpine = prey ? prey->animalInfo->object().find<RigidBody>() : nullptr;
    ++attackState;
  } else if (timeInState > kSwingsFrom && timeInState < kSwingsUntil) {
    twist(swingForce);
    // The prey's body is spun along with a fifth of the torque, 60,000, but not once it already
    // turns at 5 or faster about that axis, which keeps the spin from building up.
    if (enemyBackSpine && std::abs(enemyBackSpine->angularVelocity().z) < kFastestPreyRoll) {
      enemyBackSpine->addRelativeTorque(kForward * swingForce / 5.f);
    }
  }

  if (!jawBite->isPiercing()) {
    setSubstate(Fight::Enter);
  } else if (timeInState > kDuration) {
    // The wound comes before the release because it reaches the prey through the bite.
    hurtHeldPrey(*jawBite, damageMultiplier * kHoldDamage, this);
    jawBite->stopPiercing();
    setSubstate(Fight::Enter);
  }
}

/// In bouts, each of which counts `timeInState` down and ends in a wound, for as long as the bite holds.
void TRex::holdAndShake() {
  constexpr RandomRange kBout{1.5f, 1.9f};
  constexpr float kPullForce = 45'000;
  switch (attackState) {
    case kBegin:
      headAnimator->crossFade(kHeadBiting, kQuickFade);
      attackState = kChoosing;
      break;
    // Each bout starts here with a new length and a new choice between pulling down and shaking,
    // while the biting pose from `kBegin` is set just once.
    case kChoosing:
      timeInState = kBout.draw();
      attackState = gameRandom().chance(0.5f) ? kPullingDown : kShaking;
      break;
    default:
      timeInState -= deltaTime();
      if (attackState == kShaking) {
        shake(kHoldingShake);
      } else if (std::fmod(timeInState, 1.f) < 0.5f) {
        // The pull comes in half-second tugs, when the fraction of the remaining time is below
        // 0.5. A bout of 1.8 s rests until 1.5 s are left, pulls until 1, rests until 0.5 and
        // pulls to the end.
        chestRigidBody->addForceAtPosition(kDown * kPullForce, spinePullPos->position());
      }
      if (timeInState >= 0) break;
      hurtHeldPrey(*jawBite, damageMultiplier * kHoldDamage, this);
      attackState = kChoosing;
      break;
  }
  if (!jawBite->isPiercing()) setSubstate(Fight::Enter);
}

void TRex::bodySlam() {
  constexpr float kWindsUpUntil = 0.3f;
  constexpr float kSlamsFrom = 0.5f;
  constexpr float kSlamsUntil = 0.9f;
  constexpr float kDuration = 1;
  constexpr float kWindUpShare = 0.25f;
  constexpr float kFootForce = 1000;
  constexpr float kHeadPull = 4000;
  timeInState += deltaTime();
  switch (attackState) {
    case kBegin:
      idleInit(kQuickFade);
      backLegAnimatorPlay(kLegsCrouchLow, kQuickFade);
      // The head first goes to the side away from the target: with the target on the right
      // `swingForce` is positive, so it starts low left and crosses to low right for the slam.
      headAnimator->crossFade(swingForce > 0 ? kHeadLowLeft : kHeadLowRight, kQuickFade);
      attackState = kWindingUp;
      break;
    case kWindingUp:
      // Winds up with a quarter of the torque the other way, 50,000 against 200,000. From 0.3 to
      // 0.5 s no twist is added.
      if (timeInState < kWindsUpUntil) twist(-kWindUpShare * swingForce);
      if (timeInState <= kSlamsFrom) break;
      headAnimator->crossFade(swingForce < 0 ? kHeadLowLeft : kHeadLowRight, kQuickFade);
      // Counted from the start of the slam at about 0.5 s, so the sound goes on near 0.7 s and off
      // near 1.1 s, a little after the move itself has ended.
      after(seconds(0.2f), [this] { swingSound->setActive(true); });
      after(seconds(0.6f), [this] { swingSound->setActive(false); });
      attackState = kSlamming;
      break;
    case kSlamming:
      pushFeetDown(kFootForce);
      pullHeadDown(kHeadPull, headPullPos1->position());
      if (timeInState < kSlamsUntil) twist(swingForce);
      break;
  }
  // Jaws that catch something during the slam end it early, and `approach` then chooses the hold.
  if (timeInState > kDuration || jawBite->isPiercing()) setSubstate(Fight::Enter);
}

}  // namespace tussle
