/*
 * Drives a fight in which every attack may turn into a hold. Approach starts the run, chooseAttack
 * picks a tail sweep or a leap, and both lead back to Approach when their time is up. After each
 * of these moves processFightState looks at the jaws, and a bite leads through chooseHold to a
 * crush or to shaking and rolling, which end in restAfterHold. Delayed callbacks open and close
 * the jaw collider and the tail's damage objects, while nextAction_ spaces the attacks.
 */
#include "units/dinosaurs/Purussaurus.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/moves/TimedStrike.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 1.7f, .fade = 0.2f};
constexpr Pace kRun{.speed = 3.5f, .fade = 0.2f};
/// Its forces act however it leans.
constexpr Tilt kAnyLean{2, 2};

constexpr UnitTraits kTraits{
    .vitals = {.health = 3000},
    .offGroundHeight = 7,
    .orderSpacing = 3.5f,
    .mainTurnLimit = 45,
    .locomotion = {.tilt = kAnyLean,
                   .idle = {.balance = Balancing::even(3000, 5)},
                   .walk = {.balance = Balancing::even(3000, 5), .steer = {5000, 4}, .drive = {1500, 1000, 3}},
                   .run = {.balance = Balancing::even(5000, 7), .steer = {8000, 6}, .drive = {4000, 1500, 5}},
                   .tipsOver = false},
    .stances = Dinosaur::kReptileStances,
    .idling = {.fade = 0.2f},
    .search = {.firstPause = {2, 4}, .offset = {8, 11}, .walk = {.speed = 2}, .pause = {6, 9}},
    .orders = Dinosaur::crocodilianOrders(kRun, kWalk, Floor{0, 1.5f}, 6),
    .voice = {},
};

constexpr float kFade = 0.5f;
constexpr float kQuickFade = 0.2f;
constexpr RandomRange kRestAfterHold{1, 1.5f};
constexpr float kVolume = 0.5f;
constexpr float kBlend = 0.8f;

constexpr std::string_view kBackJump = "BackJump";
constexpr std::string_view kFrontJump = "FrontJump";
constexpr std::string_view kHeadBite = "HeadBite1";

// The steps of a crush, and of a shake or roll, in `attackState`.
enum CrushStep { kCrushBegins = 1, kCrushing, kCrushed };
// Both holds begin at step 1, the value they count on finding in attackState when they are
// entered.
enum ShakeStep { kChoose = 1, kShake, kRoll };

}  // namespace

Purussaurus::Purussaurus() : Dinosaur(kTraits) {}

void Purussaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  jawBite_ = rig.get<ClawHook>("jawBite");
  // The jaws start out unable to catch anything; startJumpingBite opens them for a short window.
  jawBite_->object().get<Collider>().setEnabled(false);
  headPull_ = {rig.object("headPullPos1"), rig.object("headPullPos2")};
  for (int i = 0; i < std::ssize(tailDamageInflicters_); ++i) {
    // The rig numbers these objects from one, so index 0 is tailSweep1 and index 4 is tailSweep5.
    tailDamageInflicters_[i] = rig.object("tailSweep" + std::to_string(i + 1));
  }
  rig.requireStates("legs", {kBackJump});
  rig.requireStates("arms", {kFrontJump});
  rig.requireStates("head", {kHeadBite});
}

/// Neck, head and front spine back to their normal drives.
void Purussaurus::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

void Purussaurus::onDeath() {
  // Death can fall within a sweep, while these are switched on, so they are removed and not left
  // to their timed switch-off.
  for (const Ref<Object>& inflicter : tailDamageInflicters_) destroy(inflicter);
}

/// Without an enemy it looks again at once before it gives up. Distances count the height too.
void Purussaurus::processFightState() {
  if (!hasEnemy()) enemySearcher->scanForEnemies();
  if (!trackEnemyOrLeave()) return;
  const float distance = length(motionTarget->position() - headRigidBody->position());
  switch (subStateAs<Fight>()) {
    case Fight::Approach:
      runInit(kRun.fade, kRun.speed);
      // Each attack and hold ends by way of Approach, which makes this the place where the drives
      // stiffened by shakeAndRoll go back to normal.
      calmDown();
      setSubstate(Fight::ChooseAttack);
      break;
    case Fight::ChooseAttack: chooseAttack(distance); break;
    case Fight::TailSweep: tailSweep(); break;
    case Fight::JumpingBite: jumpingBite(); break;
    // The two holds return from the function, since the bite check below would otherwise choose a
    // hold again on each pass and start it over.
    case Fight::Crush: return crush();
    case Fight::ShakeAndRoll: return shakeAndRoll();
  }
  // Runs after the move has had its turn, so a bite that lands on the pass on which the leap ends
  // still becomes a hold instead of a new approach.
  if (!jawBite_->isPiercing()) return;
  idleInit(kFade);
  setSubstate(chooseHold());
}

void Purussaurus::chooseAttack(float distance) {
  constexpr float kAttacksWithin = 3;
  constexpr float kSweepShare = 0.3f;
  // While either condition fails, the run begun in Approach simply goes on.
  if (distance >= kAttacksWithin || !nextAction_.isOver()) return;
  idleInit(kQuickFade);
  // A draw above 0.7 sweeps, so 0.85 gives a tail sweep and 0.5 a leap, about three sweeps in ten.
  Util::rand(0.f, 1.f) > 1 - kSweepShare ? startTailSweep() : startJumpingBite();
}

void Purussaurus::startTailSweep() {
  constexpr RandomRange kNextAfter{2.5f, 3};
  // Counted from the start of the sweep, which itself takes 2 s, so about 0.5 to 1 s of running is
  // left before the next attack.
  nextAction_.start(kNextAfter.draw());
  tailWipDir = Util::negOrPos();
  // The tail is switched on 0.1 s after the torque of tailSweep begins and off 0.4 s after it
  // ends, so it also hurts while it swings out.
  constexpr StrikeWindow kTailHurts{0.4f, 1.2f};
  turnTailDamageInflicterOnOff(kTailHurts.from, true);
  turnTailDamageInflicterOnOff(kTailHurts.to, false);
  setSubstate(Fight::TailSweep);
}

void Purussaurus::startJumpingBite() {
  constexpr RandomRange kNextAfter{1.5f, 2};
  constexpr float kJumpFade = 0.1f;
  // The leap lasts 1 s of this wait. The shortest wait must also stay longer than the 0.75 s until
  // the jaws close, or a pending switch-off could shut the jaws during the next leap.
  nextAction_.start(kNextAfter.draw());
  legsAnimator->crossFade(kBackJump, kJumpFade);
  armsAnimator->crossFade(kFrontJump, kJumpFade);
  headAnimator->crossFade(kHeadBite, kJumpFade);
  // The jaws open 0.1 s after the pull of jumpingBite sets in and close 0.2 s after it ends.
  constexpr StrikeWindow kJawOpen{0.25f, 0.75f};
  disableEnableJawBiteCollider(kJawOpen.from, true);
  disableEnableJawBiteCollider(kJawOpen.to, false);
  Util::playOneOf(sound("purussaurus_attack"), headRigidBody->position(), kVolume, kBlend);
  setSubstate(Fight::JumpingBite);
}

void Purussaurus::tailSweep() {
  constexpr float kTorque = 200'000;
  constexpr StrikeWindow kSweep{0.3f, 0.8f};
  constexpr float kDuration = 2;
  timeInState += deltaTime();
  // About the world's up axis, with the side drawn once in startTailSweep so that the whole sweep
  // goes one way.
  if (kSweep.holds(timeInState)) chestRigidBody->addTorque(kUp * (tailWipDir * kTorque));
  if (timeInState > kDuration) setSubstate(Fight::Approach);
}

void Purussaurus::jumpingBite() {
  constexpr float kPull = 20'000;
  constexpr StrikeWindow kPulls{0.15f, 0.55f};
  constexpr float kDuration = 1;
  timeInState += deltaTime();
  if (kPulls.holds(timeInState)) {
    // The force acts midway between the two pull points, while its direction runs from the head to
    // the target. It is worked out anew on each pass, so the pull follows an enemy that moves.
    const Vec3 pullPoint = (headPull_[0]->position() + headPull_[1]->position()) / 2.f;
    headRigidBody->addForceAtPosition(normalized(pointOfAttack() - headRigidBody->position()) * kPull, pullPoint);
  }
  if (timeInState > kDuration) setSubstate(Fight::Approach);
}

/// The victim dies 0.3 s after the bite, even if the bite has let go; one that has died or gone by then is passed
/// over, and the crush runs to its end.
void Purussaurus::crush() {
  constexpr float kKillsAfter = 0.3f;
  constexpr float kRestsAfter = 0.5f;
  timeInState += deltaTime();
  switch (attackState) {
    case kCrushBegins:
      Util::playOneOf(sound("purussaurus_crush"), headRigidBody->position(), kVolume, kBlend);
      toStep(kCrushing);
      break;
    case kCrushing:
      if (timeInState <= kKillsAfter) break;
      // Comes before the kill, while the prey is still the living one in the jaws. The change of
      // step just after makes both happen once per crush.
      burstHeldPreysBlood(*jawBite_, object());
      killHeldPrey(*jawBite_);
      toStep(kCrushed);
      break;
    case kCrushed:
      if (timeInState > kRestsAfter) restAfterHold();
      break;
  }
}

void Purussaurus::shakeAndRoll() {
  constexpr float kShakeTorque = 500'000;
  constexpr float kRollTorque = 1'000'000;
  constexpr float kPressDown = 10'000;
  constexpr float kSwingShare = 0.67f;
  constexpr RandomRange kShakeFor{1.5f, 2};
  constexpr RandomRange kRollFor{2, 2.5f};
  constexpr float kShakesUntil = 0.3f;
  constexpr float kRollsUntil = 1.5f;
  timeInState += deltaTime();
  switch (attackState) {
    case kChoose:
      tailWipDir = Util::negOrPos();
      // The limits below count from the present choice, not from the bite, so the clock starts
      // again with each new shake or roll.
      timeInState = 0;
      jointStrengthControl->apply(attackDrives_);
      // A draw above 0.33 shakes and the rest roll: 0.5 gives a shake, 0.2 a roll. The side is
      // drawn afresh each time as well.
      if (Util::rand(0.f, 1.f) > 1 - kSwingShare) {
        Util::playOneOf(sound("purussaurus_swing"), headRigidBody->position(), kVolume, kBlend);
        timer = kShakeFor.draw();
        attackState = kShake;
      } else {
        timer = kRollFor.draw();
        attackState = kRoll;
      }
      break;
    case kShake:
      // The push takes only the first 0.3 s of a shake of 1.5 to 2 s; for the remainder the body
      // and its prey swing on unforced until the next choice.
      if (timeInState < kShakesUntil) mainRigidBody->addTorque(kUp * (tailWipDir * kShakeTorque));
      if (timeInState > timer) attackState = kChoose;
      break;
    case kRoll:
      if (timeInState < kRollsUntil) {
        // Relative torque turns the body about its own length, whichever way it faces, and the
        // downward force presses it to the ground meanwhile.
        mainRigidBody->addRelativeTorque(kForward * (tailWipDir * kRollTorque));
        mainRigidBody->addForce(kDown * kPressDown);
      }
      if (timeInState > timer) attackState = kChoose;
      break;
  }
  // Tested in every step, so losing the bite ends the hold at once, even in the middle of a roll.
  // The stiff drives are restored on the next pass through Approach.
  if (!jawBite_->isPiercing()) restAfterHold();
}

void Purussaurus::restAfterHold() {
  // Replaces what is left of the attack's own wait. The animal runs at its enemy again straight
  // away but starts no attack for 1 to 1.5 s.
  nextAction_.start(kRestAfterHold.draw());
  setSubstate(Fight::Approach);
}

/// By the victim's mass and full health as they were at the bite: the small and frail are crushed, and so is one of
/// middle weight bitten by the head, unless it is tough; the rest, and all the heavy, are shaken and rolled.
Purussaurus::Fight Purussaurus::chooseHold() const {
  constexpr float kSmallBelow = 150;
  constexpr float kFrailBelow = 1000;
  constexpr float kHeavyFrom = 800;
  constexpr float kToughFrom = 1600;
  const float mass = jawBite_->getPiercedAnimalMass();
  const float health = jawBite_->getPiercedAnimalFullHealth();
  // Both limits must hold: a victim of mass 100 and health 500 is crushed, while one of mass 100
  // and health 1200 goes on to the test of the bitten part.
  if (mass < kSmallBelow && health < kFrailBelow) return Fight::Crush;
  if (mass >= kHeavyFrom) return Fight::ShakeAndRoll;
  // With no pierced body the name stays empty, which cannot contain HEAD, so the victim is shaken
  // and rolled.
  std::string bitten = jawBite_->getPiercedRigidBody() ? jawBite_->getPiercedRigidBody()->object().name : "";
  // Upper case makes the search ignore the case of the name. The parameter is an unsigned char
  // because toupper is undefined for negative values other than EOF.
  std::ranges::transform(bitten, bitten.begin(), [](unsigned char c) { return std::toupper(c); });
  // At mass 400 and health 1200, a bite on a body named Head crushes and one on Spine shakes; at
  // health 1600 even the head is shaken.
  return bitten.find("HEAD") != std::string::npos && health < kToughFrom ? Fight::Crush : Fight::ShakeAndRoll;
}

Vec3 Purussaurus::pointOfAttack() const {
  constexpr float kLightEnemy = 50;
  return enemyMass() < kLightEnemy ? enemySearcher->getClosestEnemyMidPointPosition() : motionTarget->position();
}

void Purussaurus::turnTailDamageInflicterOnOff(float waitTime, bool flag) {
  // The callback holds its own copies of the references and does not use this unit. Each is tested
  // when the time comes, since onDeath may have destroyed the objects in between.
  after(seconds(waitTime), [inflicters = tailDamageInflicters_, flag] {
    for (const Ref<Object>& inflicter : inflicters) {
      if (inflicter) inflicter->setActive(flag);
    }
  });
}

void Purussaurus::disableEnableJawBiteCollider(float waitTime, bool flag) {
  after(seconds(waitTime), [bite = jawBite_, flag] {
    if (bite) bite->object().get<Collider>().setEnabled(flag);
  });
}

}  // namespace tussle
