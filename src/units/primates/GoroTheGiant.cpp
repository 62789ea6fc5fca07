#include "units/primates/GoroTheGiant.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/common/KnockBack.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = [] {
  UnitTraits traits = armedApeTraits({.health = 3000,
                                      .offGroundHeight = 6,
                                      .mainTurnLimit = 30,
                                      .chestTurnLimit = 30,
                                      .idleBalance = 10000,
                                      .walkBalance = 12000,
                                      .walkSteer = {6000, 5},
                                      .runBalance = 15000,
                                      .runSteer = {10000, 7},
                                      .runDrive = {3000, 1500, 5},
                                      .attackBalance = 15000,
                                      .attackSteer = {15000, 7},
                                      .recoveryForce = 15000,
                                      .walk = {.speed = 1.5f},
                                      .run = {.speed = 3},
                                      .runStance = {"LegsRun", "ArmsRun"},
                                      .searchOffset = {5, 7},
                                      .arrival = 1,
                                      .ordersWalkWithin = 3,
                                      .ordersFloorBelow = 3,
                                      .glanceFade = 1});
  // However many giants stand on the field, each keeps his own time between calls.
  traits.voice = {.idle = {.period = {3, 7}, .crowd = 0}, .attack = {"goro_attack", {3, 5}, 0}};
  return traits;
}();
constexpr Primates::Frame kFrame{};

constexpr float kFade = 0.2f;
constexpr float kPunchFade = 0.1f;
constexpr Stance kAttackStance{"LegsWalkUpright", "ArmsAttackStance"};
constexpr float kAttackWalk = 2;
constexpr std::string_view kHeadDown = "HeadDown";

// Metres to the target, level, and the floor band about him in which it must stand.
constexpr float kStandsWithin = 3;
constexpr float kChoosesWithin = 4;
constexpr float kRunsBeyond = 10;
constexpr Floor kFloorBand{7, 3};
constexpr float kSteadyTilt = 0.4f;
constexpr float kFirstMoveAfter = 0.2f;

// Kilograms of the enemy: below the first he only grabs or smashes down; below the second what he holds is light;
// below the third a heavy one may still be flung over his shoulder.
constexpr float kTinyBelow = 50;
constexpr float kLightBelow = 200;
constexpr float kThrowableBelow = 600;

/// What he draws from within reach, in this order: the tiny he only grabs or smashes down.
enum Move { kGrabMove, kSmashDownMove, kRightPunchMove, kLeftPunchMove, kMoveCount };
/// What he draws to do with a heavy one he holds: one too heavy to throw he only pounds or butts.
enum Hold { kPoundHold, kButtHold, kThrowHold, kHoldCount };

constexpr Balancing kMoveBalance = Balancing::even(12000, 10);
constexpr Balancing kHoldBalance = Balancing::even(15000, 10);
constexpr Balancing kBlowBalance = Balancing::even(25000, 10);
constexpr Steering kMoveSteer{10000, 5};

// The grab: the right palm is pulled at the enemy's middle until it catches, or for a second.
constexpr float kGrabPull = 10000;
constexpr float kGrabFor = 1;
constexpr std::string_view kGrab = "RightArmGrab";

// A light enemy smashed on the floor: hoisted while the hips are pressed down, then slammed.
constexpr StrikeWindow kHoist{-1, 0.6f};
constexpr StrikeWindow kSlam{0.7f, 1.2f};
constexpr float kHoistHips = 10000;
constexpr float kSlamHips = 20000;
constexpr float kHoistBase = 5000;
constexpr float kHoistPerKilogram = 10;
constexpr float kSlamPerKilogram = 100;
constexpr Balancing kSlamBalance = Balancing::even(25000, 10);
constexpr float kFloorSmashLetsGo = 1;
constexpr float kFloorSmashEnds = 1.5f;

// A light enemy spun away: a wind-up one way, the swing the other.
constexpr StrikeWindow kWindUp{-1, 0.5f};
constexpr StrikeWindow kSwing{0.5f, 0.8f};
constexpr float kWindUpTorque = 10000;
constexpr float kSwingTorque = -50000;
constexpr float kSpinLetsGo = 0.75f;
constexpr float kSpinEnds = 1.5f;

// A heavy one pounded with the left fist while the right holds it.
constexpr float kPoundsWithin = 0.4f;
constexpr float kPoundPull = 20000;
constexpr float kStyleChangesWithin = 0.1f;
constexpr RandomRange kStyleLasts{2, 3.5f};
constexpr std::array<std::string_view, 2> kPounds{"ArmsGrabAndSmash", "ArmsGrabAndSmash3"};

// A heavy one head-butted: feet planted, brow forward, and the victim pulled onto it.
constexpr StrikeWindow kButt{0.5f, 0.9f};
constexpr float kButtFeet = 40000;
constexpr float kButtHead = 50000;
constexpr float kHandsTogether = 10000;
constexpr float kButtPull = 50000;
constexpr float kButtLetsGo = 0.6f;
constexpr float kButtEnds = 1.2f;

// A heavy one flung over the shoulder: he faces a point ahead and arches back.
constexpr float kLockAhead = 10;
constexpr StrikeWindow kArch{1, 2};
constexpr StrikeWindow kPlanted{1, 2.5f};
constexpr Vec3 kArchTorque{-300000, 0, 0};
constexpr float kThrowBehindLetsGo = 2;
constexpr float kThrowBehindEnds = 3;

// The blows.
constexpr TimedStrike kPunch{.pulls = {Pull{{0.33f, 0.6f}, 80000}}, .feetDown = 10000, .duration = 1};
constexpr TimedStrike kSmashDown{.pulls = {Pull{{0.33f, 0.6f}, 20000, kDown}}, .feetDown = 20000, .duration = 1.2f};
constexpr std::string_view kRightPunch = "ArmsRightPunch";
constexpr std::string_view kLeftPunch = "ArmsLeftPunch";
constexpr std::string_view kSmashDownArms = "ArmsSmashDown";

constexpr std::string_view kSmashOnFloor = "ArmsSmashAnimalOnTheFloor";
constexpr std::string_view kThrowAnimal = "ArmsThrowAnimal";
constexpr std::string_view kHeadButt = "ArmsHeadButt";
constexpr std::string_view kHeadButtHead = "HeadHeadButt";
constexpr std::string_view kThrowBehind = "ArmsThrowBehind";
constexpr float kEvenOdds = 0.5f;

}  // namespace

GoroTheGiant::GoroTheGiant() : Primates(kTraits, kFrame) {}

void GoroTheGiant::link(Rig& rig) {
  Primates::link(rig);
  rightPalm_ = rig.body("fistR");
  leftPalm_ = rig.body("fistL");
  feet_ = {rig.body("footL"), rig.body("footR")};
  grabPull_ = rig.object("grabPull");
  grab_ = rig.get<ClawHook>("grab");
  grabCollider_ = rig.get<Collider>("grab");
  grabCollider_->setEnabled(false);
  grabDrives_ = &rig.driveProfile("grab");
  punchDrives_ = &rig.driveProfile("punch");
  headPunchDrives_ = &rig.driveProfile("headPunch");
  striker_.strength = jointStrengthControl;
  striker_.feet = feet_;
  addPunchSounds(rig);

  rig.requireStance(kAttackStance);
  rig.requireStates("arms", {kGrab, kSmashDownArms, kRightPunch, kLeftPunch, kSmashOnFloor, kThrowAnimal, kPounds[0],
                             kPounds[1], kHeadButt, kThrowBehind});
  rig.requireStates("head", {kHeadDown, kHeadButtHead});
}

void GoroTheGiant::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: return enter();
    case Fight::Approach:
      if (distanceToTarget < kStandsWithin && isTargetOnFloor(kFloorBand)) goToInitFightingState();
      return;
    case Fight::Stance: return stance();
    case Fight::Grab: return grab();
    case Fight::FloorSmash: return floorSmash();
    case Fight::SpinThrow: return spinThrow();
    case Fight::Pound: return pound();
    case Fight::HeadButt: return headButt();
    case Fight::ThrowBehind: return throwBehind();
    case Fight::RightPunch:
    case Fight::LeftPunch:
    case Fight::SmashDown: return blow();
  }
}

void GoroTheGiant::enter() {
  runInit(kFade, kTraits.orders.run.speed);
  jointStrengthControl->restoreLimbsStrength();
  restHead(kFade);
  setSubstate(Fight::Approach);
}

void GoroTheGiant::goToInitFightingState() {
  takeStance(ActivityMode::ATTACK, kAttackStance, kFade, kAttackWalk, 1);
  jointStrengthControl->restoreLimbsStrength();
  headAnimator->crossFade(kHeadDown, kFade, 0);
  nextAction_.start(kFirstMoveAfter);
  striker_.end();
  setSubstate(Fight::Stance);
}

/// A move chosen in the same step in which the target leaves his reach gives way to the run at once.
void GoroTheGiant::stance() {
  setJointAttackStrength();
  chooseMove();
  if (distanceToTarget > kRunsBeyond || !isTargetOnFloor(kFloorBand)) setSubstate(Fight::Enter);
}

void GoroTheGiant::chooseMove() {
  if (!nextAction_.isOver() || distanceToTarget >= kChoosesWithin || !isUprightWithin(kSteadyTilt)) return;
  const int moves = enemyMass() < kTinyBelow ? kSmashDownMove + 1 : kMoveCount;
  const auto blowWith = [&](std::string_view arms, const TimedStrike& strike, Fight move) {
    idleInit(kFade);
    armsAnimator->crossFade(arms, kPunchFade);
    std::array<StrikingLimb, 2> limbs{};
    limbs[0].body = move == Fight::LeftPunch ? leftPalm_ : rightPalm_;
    if (move == Fight::SmashDown) limbs[1].body = leftPalm_;
    striker_.begin(strike, limbs, *this);
    setSubstate(move);
  };
  switch (gameRandom().below(0, moves)) {
    case kGrabMove:
      armsAnimator->crossFade(kGrab, kFade);
      grabCollider_->setEnabled(true);
      after(seconds(kGrabFor), [collider = grabCollider_] {
        if (collider) collider->setEnabled(false);
      });
      setSubstate(Fight::Grab);
      break;
    case kSmashDownMove: blowWith(kSmashDownArms, kSmashDown, Fight::SmashDown); break;
    case kRightPunchMove: blowWith(kRightPunch, kPunch, Fight::RightPunch); break;
    default: blowWith(kLeftPunch, kPunch, Fight::LeftPunch); break;
  }
}

void GoroTheGiant::grab() {
  timeInState += deltaTime();
  jointStrengthControl->apply(*grabDrives_);
  const Vec3 from = grabPull_->position();
  pullTowards(*rightPalm_, enemySearcher->getClosestEnemyMidPointPosition(), kGrabPull, from);
  // A fixed thing cannot be lifted, swung or held up to his head: his hand slips off it, as from a miss. Otherwise the
  // forces of the hold would lever him over his own fist.
  if (grab_->isPiercingFixed()) release();
  if (grab_->isPiercing()) return chooseHold();
  if (timeInState > kGrabFor) goToInitFightingState();
}

/// What he does with what he caught goes by the weight of the enemy that he was after, whatever he holds.
void GoroTheGiant::chooseHold() {
  const float mass = enemyMass();
  mass < kLightBelow ? holdLight() : holdHeavy(mass);
}

void GoroTheGiant::holdLight() {
  constexpr float kStandFade = 0.3f;
  idleInit(kStandFade);
  armsAnimator->speed = 1;
  const bool smashes = gameRandom().range(0, 1) > kEvenOdds;
  armsAnimator->crossFade(smashes ? kSmashOnFloor : kThrowAnimal, kFade);
  jointStrengthControl->restoreLimbsStrength();
  setSubstate(smashes ? Fight::FloorSmash : Fight::SpinThrow);
}

void GoroTheGiant::holdHeavy(float mass) {
  legsAnimator->crossFade(kTraits.stances.idle.legs, kFade);
  switch (gameRandom().below(0, mass < kThrowableBelow ? kHoldCount : kThrowHold)) {
    case kPoundHold: {
      armsAnimator->crossFade(kPounds[gameRandom().range(0, 1) > kEvenOdds ? 0 : 1], kFade);
      punchingStyle_.start(gameRandom().range(kStyleLasts.min, kStyleLasts.max));
      jointStrengthControl->restoreLimbsStrength();
      // The pounding goes on from the time that the grab took.
      const float grabbedFor = timeInState;
      setSubstate(Fight::Pound);
      timeInState = grabbedFor;
      return;
    }
    case kButtHold:
      headAnimator->crossFade(kHeadButtHead, kFade);
      armsAnimator->crossFade(kHeadButt, kFade);
      butted_ = grab_->getPiercedRigidBody();
      buttPull_ = buttPullOn(grab_->getPiercedAnimalScript(), mass);
      jointStrengthControl->restoreLimbsStrength();
      return setSubstate(Fight::HeadButt);
    default:
      armsAnimator->crossFade(kThrowBehind, kFade);
      throwBehindLock_ = mainRigidBody->position() + mainRigidBody->object().forward() * kLockAhead;
      jointStrengthControl->restoreLimbsStrength();
      return setSubstate(Fight::ThrowBehind);
  }
}

void GoroTheGiant::floorSmash() {
  const float mass = enemyMass();
  setStrikeStrength(false);
  balancing(kMoveBalance);
  timeInState += deltaTime();
  const float t = timeInState;
  if (kHoist.holds(t)) {
    mainRigidBody->addForce(kDown * kHoistHips);
    rightPalm_->addForce(kUp * (mass * kHoistPerKilogram + kHoistBase));
  }
  if (kSlam.holds(t)) {
    balancing(kSlamBalance);
    mainRigidBody->addForce(kDown * kSlamHips);
    rightPalm_->addForce(kDown * mass * kSlamPerKilogram);
  }
  if (t > kFloorSmashLetsGo) release();
  if (t > kFloorSmashEnds) goToInitFightingState();
}

void GoroTheGiant::spinThrow() {
  setStrikeStrength(false);
  balancing(kMoveBalance);
  timeInState += deltaTime();
  const float t = timeInState;
  if (kWindUp.holds(t)) mainRigidBody->addTorque(kUp * kWindUpTorque);
  if (kSwing.holds(t)) mainRigidBody->addTorque(kUp * kSwingTorque);
  if (t > kSpinLetsGo) release();
  if (t > kSpinEnds) goToInitFightingState();
}

void GoroTheGiant::pound() {
  setStrikeStrength(true);
  balancing(kMoveBalance);
  direction(kMoveSteer);
  const float phase = armsAnimator->normalizedTime() - std::floor(armsAnimator->normalizedTime());
  if (phase < kPoundsWithin) pullAtTarget(*leftPalm_, kPoundPull);
  if (punchingStyle_.isOver() && phase < kStyleChangesWithin) {
    punchingStyle_.start(gameRandom().range(kStyleLasts.min, kStyleLasts.max));
    armsAnimator->crossFade(armsAnimator->isPlaying(kPounds[0]) ? kPounds[1] : kPounds[0], kFade);
  }
  if (!grab_->isPiercing()) goToInitFightingState();
}

void GoroTheGiant::headButt() {
  timeInState += deltaTime();
  setStrikeStrength(true);
  balancing(kHoldBalance);
  if (kButt.holds(timeInState)) {
    feetDown(kButtFeet);
    headRigidBody->addForce(mainRigidBody->object().forward() * kButtHead);
    pullTowards(*leftPalm_, rightPalm_->position(), kHandsTogether);
    if (butted_) pullTowards(*butted_, headRigidBody->position(), buttPull_);
  }
  if (timeInState > kButtLetsGo) release();
  if (timeInState > kButtEnds) goToInitFightingState();
}

void GoroTheGiant::throwBehind() {
  timeInState += deltaTime();
  setStrikeStrength(true);
  overrideMotionTarget(throwBehindLock_);
  balancing(kHoldBalance);
  direction(kMoveSteer);
  pullTowards(*leftPalm_, rightPalm_->position(), kHandsTogether);
  if (kArch.holds(timeInState)) mainRigidBody->addRelativeTorque(kArchTorque);
  if (kPlanted.holds(timeInState)) feetDown(kButtFeet);
  if (timeInState > kThrowBehindLetsGo) release();
  if (timeInState > kThrowBehindEnds) goToInitFightingState();
}

/// The punches and the smash down, which his striker times.
void GoroTheGiant::blow() {
  setStrikeStrength(true);
  balancing(kBlowBalance);
  direction(kMoveSteer);
  if (!striker_.step(motionTarget->position())) goToInitFightingState();
}

void GoroTheGiant::setStrikeStrength(bool head) {
  setJointAttackStrength();
  jointStrengthControl->apply(*punchDrives_);
  if (head) jointStrengthControl->apply(*headPunchDrives_);
}

void GoroTheGiant::release() {
  if (grab_->isPiercing()) grab_->stopPiercing();
}

void GoroTheGiant::feetDown(float force) {
  for (const Ref<RigidBody>& foot : feet_) {
    if (foot) foot->addForce(kDown * force);
  }
}

/// As hard on what he holds as on the enemy of `chosenFor` kg that he chose the move by, for its weight: a lighter unit
/// caught in that one's way, or a half-size custom body counted at full size, flew at over 100 m/s under the whole
/// pull.
float GoroTheGiant::buttPullOn(const Ref<IAnimal>& held, float chosenFor) {
  return held && chosenFor > 0 ? kButtPull * std::min(1.f, struckMass(*held) / chosenFor) : kButtPull;
}

float GoroTheGiant::enemyMass() const {
  return enemySearcher->getEnemy().getAnimalMass();
}

void GoroTheGiant::calmDown() {
  striker_.end();
  jointStrengthControl->restoreLimbsStrength();
}

void GoroTheGiant::onDeath() {
  striker_.end();
  destroy(grab_->object());
}

}  // namespace tussle
