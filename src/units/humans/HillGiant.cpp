/*
 * Runs the giant's fight as a state machine: processFightState tracks the enemy, then runs the
 * state he is in. Approach leads to Guard, and Guard starts a punch, a grab or a leap, which
 * striker_ steps through its timed pulls. A punch returns to Guard. A grab or leap that caught a
 * light enough body goes on to a timed hold, the kill and a short recovery, then to Approach, as
 * does one that caught nothing. The hooks on palms and chest link the strike to the hold, and
 * attackBegan_ carries the start of the attack to the kill. link must run before any of this.
 */
#include "units/humans/HillGiant.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kHillGiant);

// Metres to the target.
constexpr float kGuardWithin = 3.5f;
// Larger than kGuardWithin, so that between 3.5 and 4 m he keeps the state he is in: at 3.8 m a
// giant on guard stays there, while one still approaching walks on. With a single limit he would
// flip between the two as the distance wavers.
constexpr float kApproachBeyond = 4;
constexpr Humans::Closing kClosing{.walkWithin = 4, .runBeyond = 5, .floor = {3, 3}};
constexpr float kRunSpeed = 2;
constexpr float kWalkSpeed = 1;

constexpr RandomRange kFirstWait{0.1f, 0.5f};
constexpr RandomRange kPunchWait{0, 0.3f};

// What it may grab or leap at: kilograms, full health, and metres of its searcher above the enemy's highest aim point.
constexpr float kShieldsAbove = 200;
constexpr float kHeavyAbove = 200;
// Tested on the chosen enemy before a grab or a leap, and again on what the hook has in fact
// caught, which can be another unit.
constexpr float kHoldsBelow = 250;
constexpr float kLeapsAbove = 50;
constexpr float kToughFrom = 1000;
constexpr float kGrabsAbove = 1.4f;
constexpr float kLeapsAboveBy = 1;
/// A grab pulls the palms only while the searcher is this far above the chosen enemy.
constexpr float kReachesDownBy = 0.5f;

constexpr Balancing kBrace = Balancing::even(5000, 7);
constexpr float kFeetDown = 1000;

constexpr TimedStrike kPunch{.stiffens = StrikeWindow{0.4f, 0.7f},
                             .pulls = {Pull{{0.4f, 0.55f}, 10000}, Pull{{0.55f, 0.7f}, 2500}},
                             .feetDown = kFeetDown,
                             .duration = 0.9f};
// The windows open at -1, before the strike's own time begins, so the pull and the open hooks are
// there from the first step. Those that run to 1 are cut short by the duration of 0.6 s.
constexpr TimedStrike kGrab{.stiffens = StrikeWindow{-1, 1},
                            .pulls = {Pull{{-1, 1}, 2000}},
                            .feetDown = kFeetDown,
                            .opens = StrikeWindow{-1, 0.6f},
                            .duration = 0.6f};
// He is pressed into a crouch for the first 0.5 s, and from 0.7 s the chest is pulled at the enemy
// until the strike ends at 1.2 s. The chest hook is open from the start, so it can catch before
// the pull begins.
constexpr TimedStrike kLeap{.stiffens = StrikeWindow{0.7f, 2},
                            .pulls = {Pull{{0.7f, 2}, 6000}},
                            .opens = StrikeWindow{-1, 1.2f},
                            .duration = 1.2f};
/// Newtons down on the hips while it crouches to leap.
constexpr float kCrouch = 3000;
constexpr float kCrouchFor = 0.5f;

// The squeeze and the crush
constexpr RandomRange kSqueezeFor{2, 3};
/// Kilograms for which the squeeze lasts as drawn; it grows with the root of the mass.
constexpr float kSqueezeMass = 150;
constexpr float kHoldingPalmDown = 2000;
constexpr float kFreePalmReach = 1000;
constexpr float kBendOver = 4000;
constexpr float kBendOverAfter = 5000;
constexpr float kHugging = 500;
constexpr float kRecovery = 0.3f;
constexpr GripKill kCrunch{.releasesFirst = true, .burstScale = 1.5f};

constexpr float kHeadFade = 0.3f;
/// Into the hold after a catch: the squeezing arms, and the legs under a crush; the arms of the crush.
constexpr float kHoldFade = 0.3f;
constexpr float kCrushFade = 0.2f;

/// Voiced on one punch in three.
constexpr int kVoiceOneIn = 3;
constexpr float kSqueezeVoiceVolume = 0.5f;
constexpr float kCrushVoiceVolume = 1;
constexpr float kVoiceBlend = 0.7f;

// `side` does two jobs: it picks the arm that strikes, and it is the state the fight goes into. It
// must therefore be RightPunch or LeftPunch, the two states that run punching().
struct PunchRow {
  std::string_view state;
  HillGiant::Fight side;
};
/// By the punch drawn: 1 to 8 for a heavy enemy, 9 to 12 for a light one.
constexpr std::array<PunchRow, 12> kPunches{{{"ArmsPunch1", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch1", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch4", HillGiant::Fight::LeftPunch},
                                             {"ArmsPunch4", HillGiant::Fight::LeftPunch},
                                             {"ArmsPunch2", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch3", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch5", HillGiant::Fight::LeftPunch},
                                             {"ArmsPunch6", HillGiant::Fight::LeftPunch},
                                             {"ArmsPunch7", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch8", HillGiant::Fight::LeftPunch},
                                             {"ArmsPunch9", HillGiant::Fight::RightPunch},
                                             {"ArmsPunch10", HillGiant::Fight::LeftPunch}}};
// Splits the table by position: rows 0 to 7 are for a heavy enemy and the rest for a light one, so
// a row added to the first group must raise this number too. A state listed twice is drawn twice
// as often: ArmsPunch1 has 2 chances in 8, ArmsPunch2 has 1.
constexpr int kHeavyPunches = 8;

/// The first row of the table that plays punch `number`.
int rowOfPunch(int number) {
  // Clip numbers do not follow the rows: 4 gives row 2, 2 gives row 4 and 7 gives row 8. A number
  // without a row would give 12, one past the end, so callers must keep to 1 to kPunchCount.
  const std::string state = fmt::format("ArmsPunch{}", number);
  return static_cast<int>(std::ranges::find(kPunches, state, &PunchRow::state) - kPunches.begin());
}

// Null both when there is no info and when the info has no script, so the single test in guard()
// covers either case.
const IAnimal* unitOf(const Ref<IAnimalInfo>& info) {
  return info ? info->animalScript.get() : nullptr;
}

}  // namespace

HillGiant::HillGiant() : Humans(kTraits, Build::Giant) {}

void HillGiant::link(Rig& rig) {
  // The base class links first, because the chest body and the joint strength control copied below
  // are its members.
  Humans::link(rig);
  for (std::size_t side = 0; side < arms_.size(); ++side) {
    const std::string suffix = kSideEndings[side];
    Arm& arm = arms_[side];
    arm = {.palm = rig.body("hand" + suffix),
           .punchPull = rig.object("punchPull" + suffix),
           .grabPull = rig.object("grabPull" + suffix),
           .hook = rig.get<ClawHook>("grab" + suffix),
           .hookCollider = rig.get<Collider>("grab" + suffix)};
    // Each opens only for a grab.
    arm.hookCollider->setEnabled(false);
  }
  upperSpine_ = chestRigidBody;
  upperSpinePushPos = rig.object("spinePush");
  chestHook = rig.get<ClawHook>("chest");
  chestHookCollider = rig.get<Collider>("chest");
  chestHookCollider->setEnabled(false);
  attack_ = &rig.driveProfile("attack");
  armsAttack_ = &rig.driveProfile("armsAttack");
  striker_.strength = jointStrengthControl;
  striker_.feet = {rig.body("footL"), rig.body("footR")};

  addHeavyPunchSounds(rig, {"knucklesL", "knucklesR"});
  // Read from the table, so a new row's state is required here without another edit.
  for (const PunchRow& row : kPunches) rig.requireStates("arms", {row.state});
  rig.requireStates("arms", {"ArmsShield", "ArmsWalk", "ArmsGrab", "ArmsSqueeze", "ArmsSpreadOut", "ArmsCrush"});
  rig.requireStates("legs", {"LegsJump"});
}

// Presets

void HillGiant::idleInit(float /*crossPhade*/) {
  present(ActivityMode::IDLE, traits().stances.idle, 1);
}

void HillGiant::walkInit(float /*crossPhade*/, float walkSpeed) {
  present(ActivityMode::WALK, traits().stances.walk, walkSpeed);
}

void HillGiant::runInit(float /*crossPhade*/, float runSpeed) {
  present(ActivityMode::RUN, traits().stances.run, runSpeed);
}

void HillGiant::walkInit2(float walkSpeed) {
  present(ActivityMode::WALK, {"LegsWalk", "ArmsWalk"}, walkSpeed);
}

void HillGiant::present(ActivityMode activity, const Stance& stance, float legsSpeed) {
  // setMotion asks for a gait on every step of the approach, and this return keeps the clips from
  // being called for each time. After a guard pose or a strike the arms' state differs, so the
  // stance is played again even when the activity is unchanged. A new speed alone does not get
  // past this test.
  if (activityMode == activity && legsAnimator->currentState() == stance.legs &&
      armsAnimator->currentState() == stance.arms)
    return;
  activityMode = activity;
  legsAnimatorPlay(stance.legs, 0);
  armsAnimatorPlay(stance.arms, 0);
  legsAnimator->speed = legsSpeed;
}

void HillGiant::setArmsAttackStrength() {
  // The order matters: the attack profile is the ground, and the profile for the arms goes on top
  // of it.
  jointStrengthControl->restore(*attack_);
  jointStrengthControl->apply(*armsAttack_);
}

// The fight

void HillGiant::processFightState() {
  trackEnemy();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kHeadFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach: approach(); break;
    case Fight::Guard: guard(); break;
    case Fight::RightPunch:
    case Fight::LeftPunch: punching(); break;
    case Fight::Grab: grab(); break;
    case Fight::Squeeze: squeeze(); break;
    case Fight::Leap: leap(); break;
    case Fight::Crush: crush(); break;
    case Fight::AfterSqueeze:
    case Fight::AfterCrush: recover(); break;
  }
  // The recoveries after a kill run to their end; losing the enemy ends anything else at once.
  const Fight fight = subStateAs<Fight>();
  // The state is read after the switch, so a kill made in this very step already counts as a
  // recovery. A recovery that has just moved on to Approach with no enemy left leaves the fight in
  // the same step.
  if (!hasEnemy() && fight != Fight::AfterSqueeze && fight != Fight::AfterCrush) {
    striker_.end();
    setSubstate(Fight::Enter);
    leaveFight();
  }
}

void HillGiant::approach() {
  setJointNormalStrength();
  setMotion();
  if (distanceToTarget < kGuardWithin) {
    // Every way into Guard from Approach draws a fresh wait here, so a failed grab or a finished
    // kill need not set one itself. Only punching(), which returns straight to Guard, sets its
    // own.
    timeTillNextAction = now() + kFirstWait.draw();
    setSubstate(Fight::Guard);
  }
}

void HillGiant::setMotion() {
  walksIn(walking_, kClosing) ? walkInit2(kWalkSpeed) : runInit(0, kRunSpeed);
}

void HillGiant::guard() {
  setJointNormalStrength();
  if (distanceToTarget > kApproachBeyond) return setSubstate(Fight::Approach);
  const IAnimal* enemy = unitOf(enemySearcher->closestEnemy);
  const std::string_view pose = enemy && enemy->getAnimalMass() > kShieldsAbove ? "ArmsShield" : "ArmsWalk";
  // A punch leaves the arms in its own state, so this also brings the guard pose back afterwards.
  // An enemy of exactly 200 kg does not raise the shield pose.
  if (armsAnimator->currentState() != pose) armsAnimator->play(pose);
  if (enemy && now() > timeTillNextAction) chooseAttack(*enemy);
}

void HillGiant::rehearse(int move) {
  // Checked here because rowOfPunch and startPunch index the table without a check of their own.
  if (move < 1 || move > kLeapMove)
    throw std::invalid_argument(fmt::format("A hill giant's attacks are numbered 1 to {}", kLeapMove));
  rehearsed_ = move;
}

void HillGiant::chooseAttack(const IAnimal& enemy) {
  constexpr int kGrabs = 5;
  constexpr int kLeaps = 6;
  if (rehearsed_ && *rehearsed_ <= kPunchCount) {
    playPunchVoice();
    return startPunch(rowOfPunch(*rehearsed_));
  }
  // The draw gives 1 to 6: 1 to 4 are punches, 5 tries a grab and 6 a leap. A try that the enemy's
  // mass, health or height rules out falls through to a punch, so he attacks whatever comes up.
  // Rehearsed moves 11 and 12 become 5 and 6.
  const int choice = rehearsed_ ? (*rehearsed_ == kGrabMove ? kGrabs : kLeaps) : gameRandom().below(1, kLeaps + 1);
  if (choice == kGrabs && tryGrab(enemy)) return;
  if (choice == kLeaps && tryLeap(enemy)) return;
  punch(enemy);
}

float HillGiant::heightAbove(const IAnimalInfo& enemy) const {
  return enemySearcher->object().position().y - enemy.getHighestPoint().y;
}

// Changes nothing when it returns false, so chooseAttack can go on to a punch. It reads
// closestEnemy without a null test, which holds because guard() attacks only when unitOf found a
// unit there.
bool HillGiant::tryGrab(const IAnimal& enemy) {
  const Ref<IAnimalInfo>& info = enemySearcher->closestEnemy;
  if (enemy.getAnimalMass() >= kHoldsBelow || enemy.damageProcessorScript->actualInitHealth >= kToughFrom ||
      heightAbove(*info) <= kGrabsAbove)
    return false;
  const std::array limbs{palmLimb(arms_[0], true), palmLimb(arms_[1], true)};
  striker_.begin(kGrab, limbs, *this);
  chosenEnemy = info;
  armsAnimator->play("ArmsGrab");
  attackBegan_ = now();
  setSubstate(Fight::Grab);
  return true;
}

bool HillGiant::tryLeap(const IAnimal& enemy) {
  const Ref<IAnimalInfo>& info = enemySearcher->closestEnemy;
  const float mass = enemy.getAnimalMass();
  // Asks for less height than a grab but also sets a lower limit on mass. With the searcher at 2.6
  // m and the enemy's highest point at 1.4 m the difference is 1.2 m: enough for a leap, too
  // little for a grab.
  if (mass <= kLeapsAbove || mass >= kHoldsBelow || enemy.damageProcessorScript->actualInitHealth >= kToughFrom ||
      heightAbove(*info) <= kLeapsAboveBy)
    return false;
  chosenEnemy = info;
  const StrikingLimb chest{
      .body = upperSpine_, .pullPoint = upperSpinePushPos, .drive = attack_, .trigger = chestHookCollider};
  striker_.begin(kLeap, std::span(&chest, 1), *this);
  armsAnimator->play("ArmsSpreadOut");
  legsAnimator->play("LegsJump");
  attackBegan_ = now();
  setSubstate(Fight::Leap);
  return true;
}

void HillGiant::punch(const IAnimal& enemy) {
  playPunchVoice();
  const int drawn = enemy.getAnimalMass() > kHeavyAbove ? gameRandom().below(1, kHeavyPunches + 1)
                                                        : gameRandom().below(kHeavyPunches + 1, kPunches.size() + 1);
  // Draws count from 1 and rows from 0: a light enemy gives 9 to 12, which are rows 8 to 11.
  startPunch(drawn - 1);
}

void HillGiant::startPunch(int row) {
  const PunchRow& punch = kPunches[row];
  armsAnimator->play(punch.state);
  const StrikingLimb palm = palmLimb(arms_[punch.side == Fight::LeftPunch ? 0 : 1], false);
  striker_.begin(kPunch, std::span(&palm, 1), *this);
  setSubstate(punch.side);
}

void HillGiant::punching() {
  brace();
  // A punch is steered at motionTarget as it stands on each step, whereas a grab or a leap stays
  // with the enemy chosen at its start.
  if (striker_.step(motionTarget->position())) return;
  timeTillNextAction = now() + kPunchWait.draw();
  setSubstate(Fight::Guard);
}

std::optional<Vec3> HillGiant::chosenMiddle() const {
  if (!chosenEnemy) return std::nullopt;
  return chosenEnemy->getBodyMidPointObjectSafe().position();
}

void HillGiant::grab() {
  brace();
  // The palms reach down for the enemy only while it is well below.
  const bool isBelow =
      chosenEnemy && enemySearcher->object().position().y > chosenEnemy->object().position().y + kReachesDownBy;
  if (striker_.step(isBelow ? chosenMiddle() : std::nullopt)) return;
  ClawHook* caught = nullptr;
  for (const Arm& arm : arms_) {
    if (!caught && arm.hook->isPiercing() && arm.hook->getPiercedAnimalMass() < kHoldsBelow) caught = arm.hook.get();
  }
  // Both hooks let go, since one of them may be holding a body too heavy to squeeze.
  if (!caught) {
    for (const Arm& arm : arms_) arm.hook->stopPiercing();
    return setSubstate(Fight::Approach);
  }
  Util::playOneOf(sound("hillGiant_squeeze"), mainRigidBody->position(), kSqueezeVoiceVolume, kVoiceBlend);
  armsAnimator->crossFade("ArmsSqueeze", kHoldFade);
  holdFor(*caught);
  setSubstate(Fight::Squeeze);
}

void HillGiant::squeeze() {
  timeInState += deltaTime();
  brace();
  setJointNormalStrength();
  pressFeet();
  const std::optional<Vec3> middle = chosenMiddle();
  for (const Arm& arm : arms_) {
    // A hand that holds presses down, and a free one is drawn to the enemy's middle. Once the
    // enemy is gone there is no middle to reach for, so a free hand presses down too.
    if (arm.hook->isPiercing() || !middle) {
      arm.palm->addForceAtPosition(kDown * kHoldingPalmDown, arm.palm->position());
    } else {
      const Vec3 from = arm.grabPull->position();
      arm.palm->addForceAtPosition(normalized(*middle - from) * kFreePalmReach, from);
    }
  }
  pressUpperSpine(kBendOver);
  // Looked up anew on each step: if one hand loses its hold while the other keeps one, the squeeze
  // goes on, with the time drawn at the catch.
  ClawHook* holding = handHolding();
  if (!holding) return setSubstate(Fight::Approach);
  if (timeInState <= timeToSqueezeFor) return;
  killHeld(*holding);
  setSubstate(Fight::AfterSqueeze);
}

ClawHook* HillGiant::handHolding() const {
  for (const Arm& arm : arms_) {
    if (arm.hook->isPiercing()) return arm.hook.get();
  }
  return nullptr;
}

void HillGiant::leap() {
  const bool leaping = striker_.step(chosenMiddle());
  if (striker_.elapsed() < kCrouchFor) mainRigidBody->addForce(kDown * kCrouch);
  if (leaping) return;
  // tryLeap weighed only the chosen enemy, but the chest may have caught another unit, so the
  // catch is weighed again before he commits to the crush.
  if (!chestHook->isPiercing() || chestHook->getPiercedAnimalMass() >= kHoldsBelow) {
    chestHook->stopPiercing();
    return setSubstate(Fight::Approach);
  }
  Util::playOneOf(sound("hillGiant_crush"), mainRigidBody->position(), kCrushVoiceVolume, kVoiceBlend);
  legsAnimator->crossFade("LegsIdle", kHoldFade);
  armsAnimator->crossFade("ArmsCrush", kCrushFade);
  holdFor(*chestHook);
  setSubstate(Fight::Crush);
}

void HillGiant::crush() {
  timeInState += deltaTime();
  brace();
  setArmsAttackStrength();
  // The arms close about the body that the chest holds, while it is there.
  if (const Ref<RigidBody>& held = chestHook->getPiercedRigidBody(); held && chestHook->isPiercing()) {
    for (const Arm& arm : arms_) {
      const Vec3 from = arm.grabPull->position();
      arm.palm->addForceAtPosition(normalized(held->position() - from) * kHugging, from);
    }
  }
  if (!chestHook->isPiercing()) return setSubstate(Fight::Approach);
  if (timeInState <= timeToSqueezeFor) return;
  killHeld(*chestHook);
  setSubstate(Fight::AfterCrush);
}

void HillGiant::recover() {
  timeInState += deltaTime();
  brace();
  setJointNormalStrength();
  // Only the squeeze leaves him bent over, and he is pressed harder now than during it: 5000
  // against 4000.
  if (subStateAs<Fight>() == Fight::AfterSqueeze) {
    pressFeet();
    pressUpperSpine(kBendOverAfter);
  }
  if (timeInState > kRecovery) setSubstate(Fight::Approach);
}

/// The heavier the catch, the longer it is held before the kill.
void HillGiant::holdFor(const ClawHook& hook) {
  // At 150 kg the root is 1 and the hold lasts the 2 to 3 s drawn; at 37.5 kg it is 0.5, for 1 to
  // 1.5 s. As catches stay under 250 kg at the time of the draw, it is below 3.9 s.
  timeToSqueezeFor = kSqueezeFor.draw() * std::sqrt(hook.getPiercedAnimalMass() / kSqueezeMass);
}

void HillGiant::killHeld(ClawHook& hook) {
  // When killInGrip reports false the hook is released here, so that he does not go into the
  // recovery still holding the body.
  if (!killInGrip(hook, kCrunch, object(), attackBegan_)) hook.stopPiercing();
}

// Pieces of the moves

void HillGiant::brace() {
  balancing(kBrace);
}

void HillGiant::pressFeet() const {
  for (const Ref<RigidBody>& foot : striker_.feet) {
    if (foot) foot->addForce(kDown * kFeetDown);
  }
}

void HillGiant::pressUpperSpine(float force) const {
  upperSpine_->addForceAtPosition(kDown * force, upperSpinePushPos->position());
}

// For a grab the striker also gets the hook's collider to open and shut. A punch passes no
// trigger, so the hooks stay shut and a fist cannot catch what it hits.
StrikingLimb HillGiant::palmLimb(const Arm& arm, bool grabs) const {
  if (grabs) return {.body = arm.palm, .pullPoint = arm.grabPull, .drive = attack_, .trigger = arm.hookCollider};
  return {.body = arm.palm, .pullPoint = arm.punchPull, .pushesAtPoint = false, .drive = attack_};
}

void HillGiant::playPunchVoice() const {
  if (gameRandom().below(0, kVoiceOneIn) == 0)
    Util::playOneOf(sound("hillGiant_attack"), mainRigidBody->position(), 1, kVoiceBlend);
}

void HillGiant::onDeath() {
  // The strike ends while the colliders it may have opened still exist, and each hook lets go
  // before its object is destroyed.
  striker_.end();
  for (const Arm& arm : arms_) {
    arm.hook->stopPiercing();
    destroy(arm.hook->object());
  }
  chestHook->stopPiercing();
  destroy(chestHook->object());
}

}  // namespace tussle
