#include "units/humans/Marksman.h"

#include "engine/physics/Physics.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr float kSpineTurnLimit = 25;
/// A shooter is upright within it before it sets off.
constexpr float kUprightTilt = 0.2f;
constexpr float kFade = 0.5f;
constexpr float kHeadFade = 0.3f;
/// Metres that it flees ahead of itself, renewed every step.
constexpr float kFleeAhead = 25;

/// No shield stands between the two.
bool isInSight(const Vec3& from, const Object& point) {
  const Vec3 way = point.position() - from;
  return !raycast({from, normalized(way)}, length(way), LayerMask{Layer::Shield});
}

}  // namespace

void Marksman::link(Rig& rig) {
  Humans::link(rig);
  footL_ = rig.object("footL");
  footR_ = rig.object("footR");
  for (const Posture* posture : {&poses_.aim, &poses_.backOff}) rig.requireStance(posture->stance);
}

void Marksman::extraStartProcessing() {
  for (RigidBody* spine : {mainRigidBody.get(), chestRigidBody.get()}) spine->setMaxAngularVelocity(kSpineTurnLimit);
  aim_.reset(forwardDirection());
}

void Marksman::extraFixedUpdateProcessing() {
  aim_.follow(deltaTime());
}

void Marksman::calmDown() {
  aim_.lookAlong(forwardDirection());
  if (range_.stiffens) setJointNormalStrength();
}

void Marksman::processFightState() {
  if (!hasEnemy()) return leaveFight();
  const Vec3 enemy = enemySearcher->getClosestDamagePointPosition();
  if (range_.facesEnemyAlways) overrideMotionTarget(enemy);
  distanceToTarget = distance(mainRigidBody->position(), enemy);
  switch (subStateAs<Fight>()) {
    case Fight::Enter: enter(); break;
    case Fight::Approach: approach(); break;
    case Fight::Shoot: standAndShoot(); break;
    case Fight::BackOff: backOff(); break;
    case Fight::Flee: flee(); break;
  }
}

void Marksman::enter() {
  if (!isUprightWithin(kUprightTilt)) return;
  runInit(kFade, poses_.runSpeed);
  if (range_.stiffens) setJointNormalStrength();
  restHead(kHeadFade);
  setSubstate(Fight::Approach);
}

void Marksman::approach() {
  overrideMotionTarget(enemySearcher->getClosestDamagePointPosition());
  if (distanceToTarget >= range_.stopWithin && !isGuarding()) return;
  takePosture(poses_.aim, 1);
  armAimingDelay();
  setSubstate(Fight::Shoot);
}

void Marksman::standAndShoot() {
  aimAt(enemySearcher->getClosestDamagePointPosition());
  if (distanceToTarget < range_.shootWithin) shootIfReady();
  if (range_.stiffens) setJointAttackStrength();
  if (distanceToTarget < range_.backOffWithin && !isAboveEnemy() && !isGuarding()) {
    takePosture(poses_.backOff, poses_.backOffSpeed);
    setSubstate(Fight::BackOff);
  } else if (distanceToTarget > range_.giveUpBeyond && !isGuarding()) {
    giveUp();
  }
}

void Marksman::backOff() {
  aimAt(enemySearcher->getClosestDamagePointPosition());
  shootIfReady();
  if (range_.stiffens) setJointAttackStrength();
  if (distanceToTarget < range_.fleeWithin && (range_.fleesFromBelow || !isAboveEnemy())) {
    if (poses_.fleeRuns) {
      runInit(kFade, poses_.runSpeed);
      restHead(kHeadFade);
    } else {
      takePosture(poses_.backOff, poses_.fleeSpeed);
    }
    if (range_.cancelsShot) cancelShot();
    setSubstate(Fight::Flee);
  } else if (distanceToTarget > range_.standAgainBeyond || isAboveEnemy()) {
    takePosture(poses_.aim, 1);
    setSubstate(Fight::Shoot);
  }
}

/// It runs straight away from its enemy, or backs away from it still shooting.
void Marksman::flee() {
  const Vec3 here = mainRigidBody->position();
  const Vec3 threat = enemySearcher->getClosestDamagePointPosition();
  if (poses_.fleeRuns) {
    overrideMotionTarget(here + normalized(horizontal(here - threat)) * kFleeAhead);
  } else {
    aimAt(threat);
    shootIfReady();
  }
  if (distanceToTarget > range_.fleeEndsBeyond || (!range_.fleesFromBelow && isAboveEnemy())) {
    takePosture(poses_.backOff, poses_.backOffSpeed);
    armAimingDelay();
    setSubstate(Fight::BackOff);
  }
}

void Marksman::shootIfReady() {
  if (!reload_.isOver() || !aimingDelay_.isOver()) return;
  if (range_.aimsHand && !aim_.isSteady()) return;
  reload_.start(range_.reload.draw());
  fire(openTarget());
}

/// The enemy's aim point, unless a shield stands between it and the shooter's chest: then the first of the enemy's
/// other aim points that no shield covers, so that a shot finds the head or the legs of a soldier behind his shield.
Object& Marksman::openTarget() const {
  Object& target = enemySearcher->getTargetPoint(kBigEnemy);
  const Vec3 from = chestRigidBody->position();
  if (isInSight(from, target)) return target;
  for (const Ref<Object>& point : enemySearcher->closestEnemy->damagePositions) {
    if (point && isInSight(from, *point)) return *point;
  }
  return target;
}

/// The body turns toward the motion target, and the hand toward the aim.
void Marksman::aimAt(const Vec3& point) {
  overrideMotionTarget(point);
  aim_.lookAt(chestRigidBody->position(), point);
}

void Marksman::takePosture(const Posture& posture, float speed) {
  takeStance(posture.activity, posture.stance, kFade, speed, speed);
  if (!posture.head.empty()) headAnimator->crossFade(posture.head, kFade);
}

void Marksman::armAimingDelay() {
  if (range_.aimingDelay) aimingDelay_.start(range_.aimingDelay->draw());
}

void Marksman::giveUp() {
  if (range_.cancelsShot) cancelShot();
  setSubstate(Fight::Enter);
}

/// Both feet stand higher than the enemy's searcher.
bool Marksman::isAboveEnemy() const {
  const IAnimal* enemy = enemySearcher->closestEnemy->getAnimalScript().get();
  if (!enemy || !enemy->enemySearcher) return false;
  const float enemyHeight = enemy->enemySearcher->position().y;
  return footL_->position().y > enemyHeight && footR_->position().y > enemyHeight;
}

bool Marksman::isGuarding() const {
  return propsOverrideScript->getAIOverride() == AnimalPropsOverride::kGuard;
}

}  // namespace tussle
