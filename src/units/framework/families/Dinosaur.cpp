/*
 * Closes in on an enemy by switching between running, walking and backing away, and adds the
 * forces that throw the head or shape a leap. A subclass calls these from its own fight steps. The
 * gait and the two lunge cooldowns carry over from step to step, while the leap depends only on
 * the time in its state and the present movement.
 */
#include "units/framework/families/Dinosaur.h"

#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kDinosaurs{
    .getUp = {.wait = {3, 4}, .healthBonus = 1}, .fallDamageDivisor = 100, .keepsStance = true, .liesLevel = true};
/// Kilograms above which an enemy is too big to aim at its middle.
constexpr float kBigEnemyMass = 200;

}  // namespace

Dinosaur::Dinosaur(const UnitTraits& traits) : BalancedAnimal(traits, kDinosaurs) {}

void Dinosaur::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  rig.requireStance(traits().stances.backwards);
}

void Dinosaur::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                          float armsSpeed) {
  constexpr std::string_view kTailAtRest = "TailIdle";
  BalancedAnimal::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
  if (!stanceTail_) return;
  stanceTail_->crossFade(kTailAtRest, crossPhade);
  stanceTail_->speed = legsSpeed;
}

// Plays the present gait first, so a change shows from the next call on. With walkWithin 5 and
// runBeyond 7, a target at 6 m keeps whichever gait is in use. A target off the floor ends backing
// and walking one after the other, so going from backwards to a run takes two changes.
void Dinosaur::setMotion(const Approach& approach) {
  const bool isOnFloor = isTargetOnFloor(approach.floor);
  if (motionState != Motion::Run && approach.extraSteering.force > 0) direction(approach.extraSteering);
  switch (motionState) {
    case Motion::Run:
      runInit(approach.run.fade, approach.run.speed);
      if (distanceToTarget < approach.walkWithin && isOnFloor && !isEnemyFleeing()) motionState = Motion::Walk;
      break;
    case Motion::Walk:
      walkInit(approach.walk.fade, approach.walk.speed);
      if (distanceToTarget > approach.runBeyond || !isOnFloor || (approach.chasesAtOnce && isEnemyFleeing())) {
        motionState = Motion::Run;
      } else if (distanceToTarget < approach.backWithin) {
        motionState = Motion::Backwards;
      }
      break;
    case Motion::Backwards:
      walkBackwardsInit(approach.backwards.fade, approach.backwards.speed);
      if (distanceToTarget > approach.walkBeyond || !isOnFloor) motionState = Motion::Walk;
      break;
  }
}

// The period counts from the start of one lunge to the start of the next, not from its end. The
// aim is worked out afresh in each step, so the pull follows a moving target.
bool Dinosaur::lunge(const Lunge& lunge, const Vec3& aimFrom, const Vec3& pullPoint, std::optional<Vec3> target) {
  const bool begins = nextLunge_.isOver();
  if (begins) {
    nextLunge_.start(lunge.period.draw());
    headAnimator->playFromStart(gameRandom().pick(lunge.states));
    lunging_.start(lunge.duration);
  }
  if (!lunging_.isOver()) {
    const Vec3 aim = target.value_or(getTargetPoint());
    headRigidBody->addForceAtPosition(normalized(aim - aimFrom) * lunge.force, pullPoint);
  }
  return begins;
}

// The downward push lasts until the body falls at 1 m/s, so it also carries it over the top of the
// arc: too high and sinking at 0.5 m/s it is still pushed, at 2 m/s no longer.
void Dinosaur::shapeLeap(const LeapArc& arc, bool isTargetAbove) {
  constexpr float kFallingSpeed = -1;
  if (distanceToGround > arc.highest && mainRigidBody->velocity().y > kFallingSpeed) {
    mainRigidBody->addForce(kDown * arc.downForce);
  } else if (timeInState < arc.takeOff && isTargetAbove) {
    mainRigidBody->addForce(kUp * arc.lift);
  }
}

Vec3 Dinosaur::getTargetPoint() const {
  return enemySearcher->getTargetPoint(kBigEnemyMass).position();
}

}  // namespace tussle
