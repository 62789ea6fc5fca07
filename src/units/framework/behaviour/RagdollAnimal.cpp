/*
 * Puts a jointed unit into its stances, aims it at its enemy and charges it for its falls. The
 * gait methods pass through `takeGait` to `takeStance`, which sets the activity, and with it the
 * forces, and plays the clips of the legs and arms. The falling hooks share `maxFallSpeed`:
 * leaving the ground clears it, falling raises it and landing turns it into damage, so they have
 * to run in that order.
 */
#include "units/framework/behaviour/RagdollAnimal.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {

void RagdollAnimal::start() {
  if (traits_.mainTurnLimit > 0) mainRigidBody->setMaxAngularVelocity(traits_.mainTurnLimit);
  if (traits_.chestTurnLimit > 0) chestRigidBody->setMaxAngularVelocity(traits_.chestTurnLimit);
  IAnimal::start();
  keepPaceWithSize();
}

/// A gait's clip moves the standing foot back at the gait's speed, and that is what carries the unit. Scaled with the
/// unit, its strides grow with it: played at the inverse rate they cover the ground at the speed that the unit's rules
/// give at that size.
void RagdollAnimal::keepPaceWithSize() {
  // At scale 2 and a `speedScale` of 1 the tempo is 0.5: strides twice as long, at half the rate.
  const float tempo = speedScale / object().scale().x;
  for (Animator* animator : object().findAllInChildren<Animator>()) animator->gaitTempo = tempo;
}

float RagdollAnimal::largestTorque() const {
  const Locomotion& locomotion = traits_.locomotion;
  float largest = locomotion.recovery.force;
  // A missing attack gait is replaced by one of zeros, which cannot raise the maximum.
  for (const Gait& gait : {locomotion.idle, locomotion.walk, locomotion.run, locomotion.attack.value_or(Gait{})}) {
    largest = std::max({largest, gait.balance.forwardForce, gait.balance.sidewaysForce, gait.steer.force});
  }
  return largest;
}

void RagdollAnimal::idleInit(float crossPhade) {
  takeGait(ActivityMode::IDLE, traits_.stances.idle, crossPhade, 1);
}

void RagdollAnimal::walkInit(float crossPhade, float walkSpeed) {
  takeGait(ActivityMode::WALK, traits_.stances.walk, crossPhade, walkSpeed);
}

void RagdollAnimal::runInit(float crossPhade, float runSpeed) {
  takeGait(ActivityMode::RUN, traits_.stances.run, crossPhade, runSpeed);
}

void RagdollAnimal::walkBackwardsInit(float crossPhade, float walkSpeed) {
  // This is still the walk activity, so the walk's forces act; only the clips differ.
  takeGait(ActivityMode::WALK, traits_.stances.backwards, crossPhade, walkSpeed);
}

void RagdollAnimal::takeGait(ActivityMode activity, const Stance& stance, float crossPhade, float speed) {
  takeStance(activity, stance, crossPhade, speed, traits_.stances.armsKeepPace ? speed : 1);
}

void RagdollAnimal::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                               float armsSpeed) {
  const bool movesLegs = !stance.legs.empty();
  const bool movesArms = !stance.arms.empty();
  // A part that the stance leaves empty counts as matching. The rates are compared too, so one
  // changed by `setLimbsSpeed` makes the stance be taken anew.
  const bool isTaken = activityMode == activity &&
                       (!movesLegs || (legsAnimation == stance.legs && legsAnimator->speed == legsSpeed)) &&
                       (!movesArms || (armsAnimation == stance.arms && armsAnimator->speed == armsSpeed));
  // Returning here also skips the head's rest and the limbs' strength. A unit that does not keep
  // its stance cross-fades afresh on each call.
  if (isTaken && traits_.stances.areKept.value_or(family_.keepsStance)) return;

  activityMode = activity;
  if (movesLegs) {
    legsAnimatorPlay(stance.legs, crossPhade);
    legsAnimator->speed = legsSpeed;
  }
  if (movesArms) {
    armsAnimatorPlay(stance.arms, crossPhade);
    armsAnimator->speed = armsSpeed;
  }
  if (traits_.stances.headRests) restHead(crossPhade);
  if (traits_.stances.restoreLimbs) getJointStrengthControl().restoreLimbsStrength();
}

void RagdollAnimal::setLimbsSpeed(float speed) {
  legsAnimator->speed = speed;
  if (armsAnimator) armsAnimator->speed = speed;
}

void RagdollAnimal::legsAnimatorPlay(std::string_view anim, float crossPhade) {
  legsAnimation = anim;
  legsAnimator->crossFade(anim, crossPhade);
}

void RagdollAnimal::armsAnimatorPlay(std::string_view anim, float crossPhade) {
  armsAnimation = anim;
  armsAnimator->crossFade(anim, crossPhade);
}

bool RagdollAnimal::trackEnemy() {
  // Without an enemy the motion target and `distanceToTarget` keep their last values.
  if (!hasEnemy()) return false;
  overrideMotionTarget(enemySearcher->getClosestDamagePointPosition());
  distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  return true;
}

bool RagdollAnimal::trackEnemyOrLeave() {
  if (trackEnemy()) return true;
  leaveFight();
  return false;
}

bool RagdollAnimal::isEnemyRunningAway() const {
  constexpr float kRightAngle = 90;
  // Only the headings are compared, not movement: an enemy that stands still counts at 60 degrees
  // apart, but not at 120.
  return hasEnemy() && angleBetween(enemySearcher->getEnemy().forwardDirection(), forwardDirection()) < kRightAngle;
}

float RagdollAnimal::heightConsideredOffGround() const {
  return traits_.offGroundHeight * propsOverrideScript->getScale();
}

void RagdollAnimal::offTheGroundExtraProcessing() {
  if (goesLimp() && isAlive()) getJointStrengthControl().breakLimbsTemporarily();
  maxFallSpeed = 0;
}

void RagdollAnimal::processingFallingExtraProcessing() {
  // Two steps of grace, so that it does not matter whether `carry` runs before or after this
  // within a step.
  const bool carried = now() - carriedAt_ <= 2 * gameClock.fixedStep;
  if (!carried) maxFallSpeed = std::max(maxFallSpeed, length(mainRigidBody->velocity()));
}

void RagdollAnimal::hitTheGroundExtraProcessing() {
  const float divisor = traits_.fallDamageDivisor.value_or(family_.fallDamageDivisor);
  // A divisor of 0 means no damage and must not reach the division. With 100, a top speed of 5 m/s
  // asks for a quarter of the default health and 10 m/s for all of it.
  if (divisor == 0) return;
  IDamageTakerProcessor& processor = *damageProcessorScript;
  processor.processDamageExtra(maxFallSpeed * maxFallSpeed / divisor * processor.getDefaultInitHealth());
}

}  // namespace tussle
