/*
 * Runs a unit's life: its place in the shared register, its team, its orders and its state in each
 * physics step. Orders set a motion target and a mode, which the step then processes if the AI is
 * on. A unit is grounded, falling or landing, and activity and AI modes run only while it is
 * grounded. Height is measured at intervals at the end of the step, so a change acts from the next
 * step on. Subclasses hook in through the extra processing calls.
 */
#include "units/framework/core/IAnimal.h"

#include <cmath>

#include "engine/core/ProcessState.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/Ground.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/props/TeamColourSetter.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {

std::vector<Ref<IAnimal>> IAnimal::animalRegister;

namespace {

constexpr float kGroundCheckPeriod = 0.2f;
constexpr float kLandingTime = 2;
constexpr float kDeadlyDamage = 5e12f;

Stagger firstGroundChecks;

// The register and the stagger are static and would otherwise carry over into the restarted game.
const OnRestart forgetUnits([] {
  IAnimal::animalRegister.clear();
  firstGroundChecks = {};
});

}  // namespace

void IAnimal::removeFromAnimalRegister(const IAnimal& animal) {
  // Empty references are swept out in the same pass.
  std::erase_if(animalRegister, [&](const Ref<IAnimal>& entry) { return !entry || entry.get() == &animal; });
}

void IAnimal::start() {
  groundCheck_.start(firstGroundChecks.next());
  animalRegister.emplace_back(this);
  // A team set before the start is applied here again.
  teamColourSetter->setTeamColour(team_);
  isCounted_ = true;
  increaseAliveCount();
  mode = defaultIdleState;
  activityMode = ActivityMode::IDLE;
  extraStartProcessing();
}

void IAnimal::onDestroy() {
  // A unit that never started was not counted, so there is nothing to take back. For one already
  // dead, the register and the count are left alone here.
  if (!isCounted_ || !isAlive()) return;
  removeFromAnimalRegister(*this);
  decreaseAliveCount();
}

void IAnimal::setTeam(int team) {
  team_ = team;
  teamColourSetter->setTeamColour(team);
}

void IAnimal::turnOnAI() {
  isAIOn_ = true;
  pathFindingScript->enableAgent();
  rigidBodyControlScript->activateAttachedWeapons();
  turnOnAIExtra();
}

void IAnimal::turnOffAI() {
  isAIOn_ = false;
  pathFindingScript->disableAgent();
  turnOffAIExtra();
}

void IAnimal::enterMode(AIMode newMode) {
  mode = newMode;
  // Starting at the entry makes a repeated order for the same mode begin afresh.
  subState = kEntry;
}

void IAnimal::forceStop() {
  enterMode(defaultIdleState);
}

void IAnimal::forceAnimalToRunToDestination(const Vec3& destination) {
  orderMove(AIMode::FORCE_RUN_TO_DESTINATION, destination);
}

void IAnimal::forceAnimalToWalkToDestination(const Vec3& destination) {
  orderMove(AIMode::FORCE_WALK_TO_DESTINATION, destination);
}

void IAnimal::orderMove(AIMode move, const Vec3& destination) {
  overrideMotionTarget(destination);
  enterMode(move);
  // Drops the searcher's state, so that the move does not begin with what an earlier fight left
  // there.
  enemySearcher->reset();
}

void IAnimal::forceAnimalToAttackChosenEnemy(IAnimalInfo& chosenEnemy) {
  overrideMotionTarget(chosenEnemy.position());
  enterMode(AIMode::FIGHT);
  enemySearcher->overrideEnemy(chosenEnemy);
}

bool IAnimal::isAlive() const {
  return damageProcessorScript->isAlive();
}

void IAnimal::kill() {
  // Death by this route goes through the damage processor, as damage does.
  damageProcessorScript->processDamageExtra(kDeadlyDamage);
}

float IAnimal::getMainHealthRatio() const {
  return damageProcessorScript->getHealthRatio();
}

IDamageTakerProcessor& IAnimal::getDamageProcessor() const {
  return *damageProcessorScript;
}

AnimalPropsOverride& IAnimal::getPropsOverride() const {
  return *propsOverrideScript;
}

float IAnimal::getAnimalMass() const {
  return rigidBodyControlScript->getTotalMass();
}

bool IAnimal::sameFloor(const Vec3& position, float upTolerance, float downTolerance) const {
  // Both ends are excluded: at height 10 with tolerances of 2 up and 3 down, a position must lie
  // between 7 and 12.
  const float height = getHeightReferencePos().y;
  return height - downTolerance < position.y && position.y < height + upTolerance;
}

float IAnimal::getAngle(float x, float y) {
  // Deliberately short of pi: the steering constants were tuned with these.
  constexpr float kHalfTurn = 3.14159f;
  constexpr float kQuarterTurn = 1.5708f;
  // Handled apart, because the division below needs a `y` other than 0.
  if (y == 0) return x == 0 ? 0 : kQuarterTurn;
  const float angle = std::atan(std::abs(x) / std::abs(y));
  // The angle from the positive y axis, without a side: (1, 1) and (-1, 1) both give about 0.785,
  // and (1, -1) gives about 2.356.
  return y > 0 ? angle : kHalfTurn - angle;
}

void IAnimal::fixedUpdate() {
  // While landing, `isOffTheGround` is not looked at. A unit that is in the air again by then
  // starts to fall only in a step after the landing time is over.
  if (fall_ == Fall::Landing) {
    if (landing_.isOver()) fall_ = Fall::Grounded;
  } else if (fall_ == Fall::Falling) {
    processFalling();
  } else if (isOffTheGround) {
    fall_ = Fall::Falling;
    offTheGroundExtraProcessing();
  } else {
    processActivityMode();
    if (isAIOn_) processAIMode();
  }
  checkIfOffTheGround();
  extraFixedUpdateProcessing();
}

void IAnimal::processFalling() {
  processingFallingExtraProcessing();
  // This is the result of an earlier step's check, so a landing can be noticed up to about one
  // check period late.
  if (isOffTheGround) return;
  fall_ = Fall::Landing;
  landing_.start(kLandingTime);
  hitTheGroundExtraProcessing();
}

void IAnimal::processActivityMode() {
  if (!damageProcessorScript->isAlive()) return;
  switch (activityMode) {
    case ActivityMode::IDLE: return processIdling();
    case ActivityMode::WALK: return processWalking();
    case ActivityMode::RUN: return processRunning();
    case ActivityMode::ATTACK: return processAttacking();
    case ActivityMode::FLY: return processFlying();
    case ActivityMode::FIGHT_CROUCH:
    case ActivityMode::BITING: return;
  }
}

void IAnimal::processAIMode() {
  if (!damageProcessorScript->isAlive()) return;
  switch (mode) {
    case AIMode::IDLE: return processIdleState();
    case AIMode::ENEMY_SEARCH: return processEnemySearchState();
    case AIMode::FIGHT: return processFightState();
    case AIMode::ESCAPE: return processEscape();
    case AIMode::FORCE_RUN_TO_DESTINATION: return processForcedRunToDestinationState();
    case AIMode::FORCE_WALK_TO_DESTINATION: return processForcedWalkToDestinationState();
    case AIMode::NONE: return;
  }
}

void IAnimal::checkIfOffTheGround() {
  // Between measurements the last verdict stands.
  if (!measureGround(kGroundCheckPeriod)) return;
  // `kNoGround` is also what a ray without a hit yields, so the first test catches that even if
  // the unit's own limit is higher.
  isOffTheGround = distanceToGround >= kNoGround || distanceToGround > heightConsideredOffGround();
}

bool IAnimal::measureGround(float period) {
  if (!groundCheck_.tryStart(period)) return false;
  const Vec3 from = getHeightReferencePos();
  distanceToGround = dropToGround(from, kNoGround).value_or(kNoGround);
  // With no ground in reach, this point lies `kNoGround` below the reference and is not on any
  // surface.
  groundPos = from + kDown * distanceToGround;
  return true;
}

}  // namespace tussle
