/*
 * Moves a balanced unit by one of several behaviours, held in `AI`: it closes in, circles or
 * flees. Sighting an enemy picks the mode, and the fight and escape steps then set a motion target
 * and a gait on each call. Paired thresholds keep a unit at a boundary from flipping between
 * states.
 */
#include "units/framework/families/BaseAnimal.h"

#include "shell/Util.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

enum class Closing { Approach = 1, Press };
enum class Circling { Approach = 1, Circle, BackOff };

/// Each body names its own get-up delay.
constexpr Family kBaseAnimals{.goesLimp = false, .keepsStance = true};

// Metres.
constexpr float kPressMargin = 1;
constexpr float kCirclingMargin = 5;
constexpr float kSideStepArrival = 1;
constexpr RandomRange kSideStep{5, 9};
constexpr float kRetreat = 25;

constexpr RandomRange kSideStepPeriod{4, 8};

}  // namespace

BaseAnimal::BaseAnimal(const UnitTraits& traits, const Ranges& ranges)
    : BalancedAnimal(traits, kBaseAnimals), ranges_(ranges) {}

void BaseAnimal::setAI() {
  propsOverrideScript->disableAIProcessing();
  // A value outside `AI1` to `AI3` leaves the body's own `AI` as it was.
  const auto chosen = static_cast<BaseAnimalAI>(propsOverrideScript->getAIOverride());
  if (chosen >= BaseAnimalAI::AI1 && chosen <= BaseAnimalAI::AI3) AI = chosen;
}

void BaseAnimal::processEnemySearchState() {
  if (AI != BaseAnimalAI::AI4) BalancedAnimal::processEnemySearchState();
}

// `AI3` never fights: an enemy beyond `fleeDistance` leaves its mode unchanged.
void BaseAnimal::onEnemySighted() {
  if (AI != BaseAnimalAI::AI3) {
    enterMode(AIMode::FIGHT);
  } else if (straightDistanceToEnemy() < ranges_.fleeDistance) {
    enterMode(AIMode::ESCAPE);
  }
}

void BaseAnimal::processFightState() {
  if (!hasEnemy()) {
    enterMode(AIMode::IDLE);
  } else if (AI == BaseAnimalAI::AI1) {
    closeIn();
  } else if (AI == BaseAnimalAI::AI2) {
    circle();
  }
}

// With an attack distance of 3 m it slows to a walk below 3 and runs again only above 4.
void BaseAnimal::closeIn() {
  trackEnemy();
  if (subStateAs<Closing>() == Closing::Approach) {
    run();
    if (distanceToTarget < ranges_.attackDistance) setSubstate(Closing::Press);
  } else {
    walk();
    if (distanceToTarget > ranges_.attackDistance + kPressMargin) setSubstate(Closing::Approach);
  }
}

void BaseAnimal::circle() {
  const Vec3 enemy = enemySearcher->getClosestDamagePointPosition();
  // Negative inside the ring. With a ring of 10 m it circles between 5 and 15, and from either
  // side it must cross 10 before it circles again.
  const float beyondRing = Util::getDistance2D(mainRigidBody->position(), enemy) - ranges_.circlingDistance;
  const auto joinRing = [&] {
    // Lets `sideStep` choose a fresh spot at once instead of walking on to the old target.
    nextSideStep_.clear();
    setSubstate(Circling::Circle);
  };
  switch (subStateAs<Circling>()) {
    case Circling::Approach:
      overrideMotionTarget(enemy);
      run();
      if (beyondRing < 0) joinRing();
      break;
    case Circling::Circle:
      walk();
      sideStep(enemy);
      if (beyondRing > kCirclingMargin) setSubstate(Circling::Approach);
      if (beyondRing < -kCirclingMargin) setSubstate(Circling::BackOff);
      break;
    case Circling::BackOff:
      headAwayFrom(enemy);
      walk();
      if (beyondRing > 0) joinRing();
      break;
  }
}

void BaseAnimal::sideStep(const Vec3& enemy) {
  const Vec3 here = mainRigidBody->position();
  // The current spot is kept until its 4 to 8 s are up or it is less than 1 m away.
  if (!nextSideStep_.isOver() && Util::getDistance2D(here, motionTarget->position()) >= kSideStepArrival) return;
  nextSideStep_.start(kSideStepPeriod.draw());
  // Square to the line to the enemy, so a step leads slightly outward: 9 m from a ring of 10 ends
  // about 13.5 m away, still within the margin.
  const Vec3 step = lookRotation(enemy - here) * kRight * kSideStep.draw();
  overrideMotionTarget(here + step * Util::negOrPos());
}

void BaseAnimal::processEscape() {
  if (!hasEnemy()) return enterMode(AIMode::IDLE);
  headAwayFrom(enemySearcher->closestEnemy->position());
  run();
  // The buffer separates stopping from starting: with 20 and 5 m, it flees below 20 and rests only
  // above 25.
  if (straightDistanceToEnemy() > ranges_.fleeDistance + ranges_.fleeBuffer) enterMode(AIMode::IDLE);
}

void BaseAnimal::headAwayFrom(const Vec3& threat) {
  const Vec3 here = mainRigidBody->position();
  // Set anew from the unit's present place on each call, so the target keeps 25 m ahead while it
  // flees. Height is dropped, so the point lies level with the unit.
  overrideMotionTarget(here + normalized(horizontal(here - threat)) * kRetreat);
}

// Counts height, unlike the flat distance in `circle`. Needs an enemy, so callers check or have
// just sighted one.
float BaseAnimal::straightDistanceToEnemy() const {
  return distance(mainRigidBody->position(), enemySearcher->getClosestDamagePointPosition());
}

}  // namespace tussle
