/*
 * Steps a fight as a state machine: processFightState runs one substate a step, Approach closes
 * in, and choose draws moves that each lead back to Choose when their time is up. A move keeps its
 * progress in attackState and timeInState, so both must be at their start when its substate is
 * entered. The chops play a clip and push the hand, spine and feet at set times, while the axe's
 * damage is left to the SwordOnHand that link sets up. The horn charge has phases of its own and
 * deals its damage directly to what the ClawHooks hold.
 */
#include "units/crawlers/monsters/MinotaurNew.h"

#include "engine/physics/Collider.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/hand/DetachablePieces.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

constexpr float kFade = GenericAnimal::kFade;
constexpr float kHeadFade = 0.5f;
constexpr float kRunRate = 1.7f;
constexpr Balancing kMovingBalance = Balancing::even(5000, 10);
constexpr Steering kMoveSteering{3000, 10};
constexpr float kChopFade = 0.2f;
constexpr float kSpinFade = 0.1f;
/// Also those of the horn charge.
constexpr Steering kRunSteering{1500, 10};
constexpr RunDrive kRunDrive{800, 500, 6.5f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1600},
    .offGroundHeight = 5,
    .orderSpacing = 1,
    .mainTurnLimit = 50,
    .chestTurnLimit = 50,
    .locomotion = {.tilt = GenericAnimal::kTilt,
                   .idle = {.balance = Balancing::even(5000, 7)},
                   .walk = {.balance = kMovingBalance, .steer = {1000, 7}, .drive = {300, 100, 2}},
                   .run = {.balance = kMovingBalance, .steer = kRunSteering, .drive = kRunDrive},
                   .recovery = {.force = 5000, .speed = 7, .delay = GetUpDelay{.wait = {1.5f, 2}}}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                .walk = {"LegsWalk", "ArmsWalk"},
                .run = {"LegsRun2", "ArmsRun"},
                .armsKeepPace = false,
                .head = GenericAnimal::kStances.head},
    .idling = {.fade = kFade, .glances = {{2, 4}, kHeadFade}},
    .search = GenericAnimal::wander({4, 7}, 0.5f),
    .orders = GenericAnimal::orders(kRunRate, 3, 0.5f, kHeadFade),
    .voice = {.idle = {"minotaurNew_idle", {6, 10}}, .attack = {"minotaurNew_attack", {2, 4}}},
};

// Metres to the target.
constexpr float kChooseWithin = 2.5f;
// Farther out than kChooseWithin, so that the two do not flip back and forth: at 3 metres a
// running minotaur keeps running, while one that is already choosing goes on with its moves.
constexpr float kRunBeyond = 3.5f;
/// Kilograms below which it may charge.
constexpr float kChargedMass = 80;
// Rolled for a light enemy alone. Of the moves against it 30 percent are charges, and the other 70
// split into 42 percent chops, 14 leaping and 14 spinning.
constexpr float kChargeChance = 0.3f;
/// Of the chops, in turn, the rest going to the spinning one.
constexpr float kChopChance = 0.6f;
// Added to kChopChance: a draw of 0.7 falls below 0.8 and leaps, one of 0.85 spins.
constexpr float kJumpingChopChance = 0.2f;

constexpr float kAxeDamage = 165;
constexpr float kAxeCooldown = 0.6f;
constexpr float kAxeMass = 3;
// For each horn that holds an animal, times the damage multiplier: a victim on both horns is dealt
// 200 twice at a multiplier of 1.
constexpr float kTossDamage = 200;

// The values of `attackState` in a chop.
constexpr int kBegin = 1;
// The horn charge keeps its phases in the same attackState, where 2 means BackOff, so it must not
// go through beginMove.
constexpr int kUnderWay = 2;

constexpr std::string_view kLegsJump = "LegsJump";
constexpr std::string_view kLegsRun = "LegsRun2";
constexpr std::string_view kLegsBackwards = "LegsRunBackwards";
constexpr std::string_view kChop = "ArmsHit";
constexpr std::string_view kJumpingChop = "ArmsHit2";
constexpr std::string_view kSpinningChop = "ArmsHit3";
constexpr std::string_view kHeadsDown = "ArmsHeadsDown";
constexpr std::string_view kHeadsUp = "ArmsHeadsUp";

}  // namespace

MinotaurNew::MinotaurNew() : GenericAnimal(kTraits) {}

void MinotaurNew::link(Rig& rig) {
  GenericAnimal::link(rig);
  feet = {rig.body("footL2"), rig.body("footR2")};
  palmRRigiBody = rig.body("palmR");
  lowerSpineRigidBody = rig.body("lowerSpine");
  palmRPullPos = rig.object("palmRPullPos");
  horns_ = {rig.get<ClawHook>("piercer1"), rig.get<ClawHook>("piercer2")};

  // The order matters: palmRRigiBody is looked up before the blade takes it, and damagingParts is
  // set before the blade and its trigger detector are added to it.
  auto& axe = rig.object("axe").add<Sword>();
  axe.detachedMass = kAxeMass;
  axe.looseCollider = rig.get<Collider>("axeBody");
  axe.damagingParts = rig.object("axeEdge");
  auto& blade = axe.damagingParts->add<SwordOnHand>();
  blade.animalScript = this;
  blade.rigBody = palmRRigiBody;
  blade.hitDamage = kAxeDamage;
  blade.timeBetweenDoSound = kAxeCooldown;
  blade.timeBetweenDoDamage = kAxeCooldown;
  axe.damagingParts->add<SwordOnHandTriggerDetector>().swordOnHand = blade;

  rig.requireStates("legs", {kLegsJump, kLegsRun, kLegsBackwards});
  rig.requireStates("arms", {kChop, kJumpingChop, kSpinningChop, kHeadsDown, kHeadsUp});
}

void MinotaurNew::processFightState() {
  // The enemy may be lost in the middle of a charge, and then no later phase runs to switch the
  // horns off.
  if (!trackEnemyOrLeave()) {
    armHorns(false);
    return setJointNormalStrength();
  }
  // Comes before the moves, which stiffen the joints again in each step that needs it. No move has
  // to undo its stiffness when it ends.
  setJointNormalStrength();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      runInit(kFade, kRunRate);
      if (distanceToTarget < kChooseWithin) setSubstate(Fight::Choose);
      break;
    case Fight::Choose: choose(); break;
    case Fight::Chop: chop(); break;
    case Fight::JumpingChop: leapingChop(false); break;
    case Fight::SpinningChop: leapingChop(true); break;
    case Fight::HornCharge: hornCharge(); break;
  }
}

/// A move at once, with no pause after the last.
void MinotaurNew::choose() {
  walkInit(kFade, 1);
  const bool isLight = enemySearcher->getEnemy().getAnimalMass() < kChargedMass;
  if (isLight && gameRandom().chance(kChargeChance)) {
    setSubstate(Fight::HornCharge);
  } else {
    const float draw = gameRandom().range(0, 1);
    setSubstate(draw < kChopChance                        ? Fight::Chop
                : draw < kChopChance + kJumpingChopChance ? Fight::JumpingChop
                                                          : Fight::SpinningChop);
  }
  // Comes last to overrule the move just drawn. Testing it before the draws would change how many
  // numbers are taken from gameRandom.
  if (distanceToTarget > kRunBeyond) setSubstate(Fight::Approach);
}

/// It chops as it walks.
void MinotaurNew::chop() {
  constexpr float kPressFrom = 0.3f;
  constexpr float kBlowFrom = 0.5f;
  constexpr float kDuration = 0.8f;
  constexpr float kFootPress = 1000;
  constexpr Steering kChopSteering{2500, 10};
  // The first step only starts the clip; the forces and the clock begin with the next one.
  if (beginMove("", kChop, kChopFade)) return;
  setJointAttackStrength();
  balancing(kMovingBalance);
  direction(kMoveSteering);
  timeInState += deltaTime();
  if (timeInState > kPressFrom) {
    direction(kChopSteering);
    pressDown(kFootPress, false);
  }
  // Has to follow setJointAttackStrength, whose stiffness it takes back within the same step. The
  // blow's force is added anew in each step from 0.5 to 0.8 seconds.
  if (timeInState > kBlowFrom) slackenIntoBlow();
  if (timeInState > kDuration) setSubstate(Fight::Choose);
}

/// It leaps at the enemy and lands with the axe; the spinning leap whirls round first.
void MinotaurNew::leapingChop(bool spins) {
  constexpr RunDrive kLeap{1400, 800, 5};
  constexpr float kLandFrom = 0.7f;
  constexpr float kBlowFrom = 0.9f;
  constexpr float kDuration = 1.7f;
  constexpr float kLandingPress = 4000;
  constexpr float kSpinTorque = 12000;
  if (beginMove(kLegsJump, spins ? kSpinningChop : kJumpingChop, spins ? kSpinFade : kChopFade)) return;
  setJointAttackStrength();
  balancing(kMovingBalance);
  applyRunForces(kLeap);
  // The spinning leap goes unsteered until 0.7 seconds, as turning towards the enemy would work
  // against the torque.
  if (!spins) direction(kMoveSteering);
  timeInState += deltaTime();
  if (spins && timeInState < kLandFrom) lowerSpineRigidBody->addTorque(kUp * kSpinTorque);
  // At 0.8 seconds both leaps are steered and pressed down, with no blow yet; that pulls from 0.9
  // seconds until the end at 1.7.
  if (timeInState > kLandFrom) {
    if (spins) direction(kMoveSteering);
    pressDown(kLandingPress, true);
  }
  if (timeInState > kBlowFrom) slackenIntoBlow();
  if (timeInState > kDuration) setSubstate(Fight::Choose);
}

// Handles one phase a step. Start and Toss last a single step, so that their clips are started
// once; a run that catches nothing skips the rest and goes back to Choose.
void MinotaurNew::hornCharge() {
  constexpr float kBackwardsRate = 3;
  constexpr float kTossFade = 0.1f;
  constexpr float kTossAfter = 0.4f;
  constexpr float kRecoverTime = 0.5f;
  setJointAttackStrength();
  switch (static_cast<Charge>(attackState)) {
    case Charge::Start:
      takeStance(activityMode, {kLegsBackwards, kHeadsDown}, kFade, kBackwardsRate, 1);
      attackState = static_cast<int>(Charge::BackOff);
      break;
    case Charge::BackOff: backOff(); break;
    case Charge::Run: chargeWithHorns(); break;
    case Charge::Toss:
      takeStance(activityMode, {"", kHeadsUp}, kTossFade, 1, 1);
      toStep(Charge::Hold);
      break;
    // The horns keep their hold for 0.4 seconds while the head comes up, and only then wound the
    // victim and let go.
    case Charge::Hold:
      if (!hasLasted(kTossAfter)) break;
      tossWhatTheHornsHold();
      toStep(Charge::Recover);
      break;
    case Charge::Recover:
      if (!hasLasted(kRecoverTime)) break;
      armHorns(false);
      setSubstate(Fight::Choose);
      break;
  }
}

/// Pushed back for a run-up, then off at the run's clip at a charge's rate, horns down and armed.
void MinotaurNew::backOff() {
  constexpr float kBackOffForce = 500;
  constexpr float kBackOffTime = 1.5f;
  constexpr float kChargeRate = 6;
  lowerSpineRigidBody->addForce(forwardDirection() * -kBackOffForce);
  if (!hasLasted(kBackOffTime)) return;
  takeStance(activityMode, {kLegsRun, kHeadsDown}, kFade, kChargeRate, 1);
  armHorns(true);
  toStep(Charge::Run);
}

/// Until a horn holds something, or for as long as a charge may last.
void MinotaurNew::chargeWithHorns() {
  constexpr float kLongestCharge = 4;
  direction(kRunSteering);
  applyRunForces(kRunDrive);
  // Time is tested before the horns, so a catch in the step in which the four seconds end leads to
  // no toss.
  if (hasLasted(kLongestCharge)) {
    armHorns(false);
    setSubstate(Fight::Choose);
  } else if (horns_[0]->isPiercing() || horns_[1]->isPiercing()) {
    // Toss does not read the clock and calls toStep itself, so setting the phase is enough.
    attackState = static_cast<int>(Charge::Toss);
  }
}

/// Straight into its health, whatever zone the horn holds, and by no hitter that the victim would answer; still the
/// minotaur's blow.
void MinotaurNew::tossWhatTheHornsHold() {
  const float damage = kTossDamage * propsOverrideScript->getDamageMultiplier();
  for (const Ref<ClawHook>& horn : horns_) {
    if (!horn->isPiercing()) continue;
    // Without an animal script on the horn there is nobody to wound, and the horn just lets go.
    // The victim is read before stopPiercing ends the hold.
    if (const Ref<IAnimal>& victim = horn->getPiercedAnimalScript()) {
      victim->damageProcessorScript->processDamageExtra(damage, getTeam());
    }
    horn->stopPiercing();
  }
}

bool MinotaurNew::beginMove(std::string_view legs, std::string_view arms, float crossPhade) {
  // Later steps stop here, or the clip would start over in each of them. Without a legs clip the
  // legs carry on as they were.
  if (attackState > kBegin) return false;
  if (!legs.empty()) idleInit(kFade);
  // From its start, as the last move may have been the same one.
  if (!legs.empty()) legsAnimatorPlay(legs, crossPhade);
  armsAnimator->crossFade(arms, crossPhade, 0);
  armsAnimation = arms;
  toStep(kUnderWay);
  return true;
}

/// The arm goes slack as the blow pulls it, so that the axe falls through the enemy rather than the arm holding it up.
void MinotaurNew::slackenIntoBlow() {
  setJointNormalStrength();
  axeBlow();
}

/// Down through the target, whatever its height.
void MinotaurNew::axeBlow() {
  constexpr float kBlowForce = 2000;
  // Only the sideways part of the aim is kept. A target 3 metres along x and 4 along z at the same
  // height gives (0.6, -1, 0.8): 2000 down and 2000 sideways, about 2830 in all.
  Vec3 towards = normalized(motionTarget->position() - palmRPullPos->position());
  towards.y = -1;
  palmRRigiBody->addForceAtPosition(towards * kBlowForce, palmRPullPos->position());
}

// The spine gets the full force on top of what the feet get, not a share of it.
void MinotaurNew::pressDown(float force, bool withBody) {
  pressFeetDown(force);
  if (withBody) lowerSpineRigidBody->addForce(kDown * force);
}

void MinotaurNew::armHorns(bool armed) {
  for (const Ref<ClawHook>& horn : horns_) horn->object().setActive(armed);
}

}  // namespace tussle
