/*
 * Fights with the tail, switching between a run at the enemy and two stances that step backwards
 * or forwards while the tail swings. `processFightState` picks the stance from the distance, the
 * floor the target is on and whether the enemy faces away. `processAttacking` then keeps the body
 * upright and its rear turned to the target. The distances for entering and leaving a stance
 * differ on purpose in value, so the order between them has to be kept when they are tuned.
 */
#include "units/dinosaurs/Stegosaurus.h"

#include "shell/Util.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 5};
constexpr Balancing kStepping{5000, 8000, 10, 10};
constexpr Steering kRearSteering{20'000, 4};
constexpr Recovery kRecovery{.force = 10'000, .speed = 5};
/// While it swings its tail its balance is checked harder.
constexpr Recovery kSwingingRecovery{.force = 15'000, .speed = 5};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1300},
    .offGroundHeight = 5,
    .orderSpacing = 2.5f,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {1000, 5000, 7, 7}},
                   .walk = {.balance = {1200, 5000, 7, 7}, .steer = {4000, 2}},
                   .run = {.balance = {1500, 5000, 7, 7}, .steer = {16'000, 4}, .drive = {2500, 1500, 6}},
                   .recovery = kRecovery},
    .stances = Dinosaur::kUnguardedFourLegs,
    .idling = {.glances = {.period = {2, 4}, .fade = 0.5f}, .aimsOnSight = true},
    .search = {.offset = {5.5f, 9}, .walk = kWalk, .pause = {5, 9}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 4,
               .floor = Floor{-1, 4},
               .vicinity = 6,
               .waitUntilUpright = Tilt{0.3f, 0.3f}},
    .voice = {.attack = {"stegosaurus_attack", {2, 4}, 5}},
};

constexpr Floor kFightFloor{1, 5};
constexpr float kFade = 0.5f;
/// The rate of its legs as it steps with its tail to the enemy.
constexpr float kSteppingRate = 3;
constexpr float kRoarVolume = 0.7f;
constexpr std::string_view kTailSwing = "TailSwing";

}  // namespace

Stegosaurus::Stegosaurus() : Dinosaur(kTraits) {}

void Stegosaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  reverseBackSpine = rig.object("reverseBackSpine");
  tailAnimator = rig.animator("tail");
  tailFollowsStances(*tailAnimator);
  rig.requireStates("tail", {kTailSwing});
}

void Stegosaurus::processFightState() {
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    // Lasts a single step: it starts the run and passes on to `CloseIn`, which sets no stance of
    // its own. Going straight to `CloseIn` from a tail stance would leave the legs stepping and
    // the tail swinging.
    case Fight::Approach:
      runInit(kFade, kRun.speed);
      restHead(kFade);
      setSubstate(Fight::CloseIn);
      break;
    case Fight::CloseIn: closeIn(); break;
    case Fight::TailFirstBackwards: stepBackwards(); break;
    case Fight::TailFirstForwards: stepForwards(); break;
  }
  voice->processAttackSounds(kRoarVolume);
}

/// A fleeing enemy must be nearer before it turns its tail to it.
void Stegosaurus::closeIn() {
  constexpr float kTurnsWithin = 10;
  constexpr float kTurnsOnFleeingWithin = 5;
  if (distanceToTarget >= kTurnsWithin || !isTargetOnFloor(kFightFloor)) return;
  // At 7 m an enemy that faces it gets the tail, while one that faces away is still chased until
  // it is nearer than 5 m.
  if (isEnemyFleeing() && distanceToTarget >= kTurnsOnFleeingWithin) return;
  attackInitBackwards(kFade, kSteppingRate);
  setSubstate(Fight::TailFirstBackwards);
}

void Stegosaurus::stepBackwards() {
  constexpr float kTurnsForwardWithin = 4.5f;
  constexpr float kLetsFleeingGoBeyond = 6;
  constexpr float kLetsGoBeyond = 12;
  const bool isOnFloor = isTargetOnFloor(kFightFloor);
  // It steps forwards from 4.5 m but back again only beyond 6.5 m, so an enemy at 5 m leaves it in
  // whichever of the two stances it has.
  if (distanceToTarget < kTurnsForwardWithin && isOnFloor) {
    attackInitForwards(kFade, kSteppingRate);
    setSubstate(Fight::TailFirstForwards);
  } else if ((distanceToTarget > kLetsFleeingGoBeyond && isEnemyFleeing()) || distanceToTarget > kLetsGoBeyond ||
             !isOnFloor) {
    // These limits lie beyond those of `closeIn`, 12 against 10 and 6 against 5 for a fleeing
    // enemy, so one that hovers at the edge does not make it turn to and fro.
    setSubstate(Fight::Approach);
  }
}

void Stegosaurus::stepForwards() {
  constexpr float kTurnsBackBeyond = 6.5f;
  // A target that leaves the floor also leads to the backward stance, from which `stepBackwards`
  // returns to the approach at the next step.
  if (distanceToTarget <= kTurnsBackBeyond && isTargetOnFloor(kFightFloor)) return;
  attackInitBackwards(kFade, kSteppingRate);
  setSubstate(Fight::TailFirstBackwards);
}

void Stegosaurus::attackInitBackwards(float crossPhade, float runSpeed) {
  swingTail(traits().stances.backwards, crossPhade, runSpeed);
}

void Stegosaurus::attackInitForwards(float crossPhade, float runSpeed) {
  swingTail(traits().stances.walk, crossPhade, runSpeed);
}

/// The tail swings at its own rate, whatever the legs do.
void Stegosaurus::swingTail(const Stance& legs, float crossPhade, float runSpeed) {
  // The qualified name calls the base version directly, past any override. The tail is set
  // afterwards, so that the swing is the last state asked of its animator.
  RagdollAnimal::takeStance(ActivityMode::ATTACK, legs, crossPhade, runSpeed, runSpeed);
  tailAnimator->crossFade(kTailSwing, crossPhade);
  tailAnimator->speed = 1;
}

void Stegosaurus::processAttacking() {
  const Tilt& tilt = traits().locomotion.tilt;
  if (isUprightWithin(tilt)) {
    balancing(kStepping);
    reverseDirection(kRearSteering);
  }
  // Runs whether or not it is upright, unlike the balancing and steering above, which are left out
  // once it tilts too far.
  checkBalance(tilt, kSwingingRecovery);
}

void Stegosaurus::reverseDirection(const Steering& values) {
  // In the frame of `reverseBackSpine` a target straight behind the body has an x of zero and a
  // positive z, so it counts as dead ahead. `forceScale` changes the force but not the speed.
  const Vec3 local = reverseBackSpine->toLocalPoint(motionTargetEffective->position());
  steerThrough(*mainRigidBody, bearing(local.x, local.z), {values.force * forceScale, values.speed});
}

bool Stegosaurus::isEnemyFleeing() const {
  constexpr float kRightAngle = 90;
  const Vec3 toTarget = horizontal(motionTarget->position() - mainRigidBody->position());
  // Facing decides, not movement: an enemy that stands still with its back turned has an angle
  // near 0 and counts as fleeing, one that faces it has an angle near 180 and does not. `hasEnemy`
  // comes first because the right side uses the enemy.
  return hasEnemy() && angleBetween(toTarget, enemySearcher->getEnemy().forwardDirection()) < kRightAngle;
}

}  // namespace tussle
