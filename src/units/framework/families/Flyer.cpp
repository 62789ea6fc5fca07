/*
 * Takes a flying unit through take-off, travel and landing, and through a fight in which it
 * chooses an enemy, swoops out for room, dives and strikes, or carries held prey. The physics step
 * decides whether it is airborne, and idling and arrival depend on that flag. Subclasses supply
 * the flight and the attack moves, while this code picks the targets and makes the changes of
 * sub-state that follow from distance, time or a lost enemy.
 */
#include "units/framework/families/Flyer.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {
namespace {

constexpr Family kFlyers{.getUp = {.wait = {1.5f, 2.5f}, .healthBonus = 1}};

constexpr float kGroundCheckPeriod = 0.1f;
/// Metres, from which on the ground below counts as missing.
constexpr float kBottomless = 900;
constexpr float kQuickFade = 0.2f;

}  // namespace

Flyer::Flyer(const UnitTraits& traits, const FlyerTraits& flyer) : BalancedAnimal(traits, kFlyers), flyer_(flyer) {}

void Flyer::link(Rig& rig) {
  jointStrengthControl = rig.strength();
  frontSpineRef = rig.reference("frontSpine");
  pathFindingScript->disabled = true;
  addWingFlapAudio(rig.object("flapSound"), flyer_.wingFlap);
  rig.requireStates("arms", {kWingsIdle, kWingsFlap});
  rig.requireStates("legs", {kLegsIdle, kLegsFly});
}

// The starting position serves as the landing point until a first take-off records another.
void Flyer::extraStartProcessing() {
  cruisingAltitudeAdj = flyer_.altitudeAdjustment.draw();
  lastKnownLandPoint = object().position();
}

void Flyer::onDeath() {
  wingsAnimator().crossFade(kWingsIdle, kQuickFade);
  legsAnimator->crossFade(kLegsIdle, kQuickFade);
  restHead(kQuickFade);
}

void Flyer::checkIfOffTheGround() {
  measureGround(kGroundCheckPeriod);
}

/// The factor on its heights. Without it an enlarged unit would be airborne as it stands, and so never land or fight.
float Flyer::stature() const {
  return std::max(1.f, propsOverrideScript->getScale());
}

// The old flag must be read before it is overwritten, since only the change to airborne records a
// landing point. Leaving an edge over bottomless ground keeps the earlier point. With an airborne
// height of 2 m, a unit of scale 1.5 counts as airborne above 3 m, and one of scale 0.5 still
// above 2 m.
void Flyer::extraFixedUpdateProcessing() {
  const bool isHigh = distanceToGround > flyer_.airborneHeight * stature();
  if (isHigh && !airBorne && distanceToGround < kBottomless) lastKnownLandPoint = groundPos;
  airBorne = isHigh;
}

float Flyer::distanceTo(const Vec3& point) const {
  return Util::getDistance2D(mainRigidBody->position(), point);
}

// Outside the fight

void Flyer::processIdleState() {
  RagdollAnimal::processIdleState();
  landIfAirborne();
}

// Landing is an ordered flight to a point 3 m ahead of the ground below.
void Flyer::landIfAirborne() {
  constexpr float kAhead = 3;
  if (airBorne) forceAnimalToRunToDestination(groundPos + forwardDirection() * kAhead);
}

void Flyer::runInit(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::FLY, traits().stances.run, crossPhade, runSpeed, 1);
  wingsAnimator().speed = 1;
}

// The base handles the entry step; after that this only watches for arrival. Passing low over the
// destination does not end the flight while the unit is still airborne.
void Flyer::processForcedRunToDestinationState() {
  if (subState == kEntry) return RagdollAnimal::processForcedRunToDestinationState();
  if (!airBorne && isNearDestination(flyer_.arrival)) enterMode(defaultIdleState);
}

// The orders of a flying type must set a floor, as it is dereferenced here.
bool Flyer::isNearDestination(float reach) const {
  const Floor& floor = *traits().orders.floor;
  return distanceToMotionTarget() < reach && isTargetOnFloor({floor.up, floor.down * stature()});
}

bool Flyer::isWithin(const Nearness& limit) const {
  return distanceToMotionTarget() <= limit.distance && distanceToGround <= limit.height * stature();
}

// The landing test comes first, and the step that passes it applies no flight, which lets the unit
// settle on the ground.
bool Flyer::flyToDestination() {
  constexpr float kLoweringFade = 0.3f;
  if (isWithin(flyer_.landing)) {
    lean(0, 0);
    wingsAnimator().play(kWingsIdle);
    return false;
  }
  if (isWithin(flyer_.legsDown)) {
    legsAnimator->crossFade(kLegsIdle, kLoweringFade);
  } else {
    legsAnimator->play(kLegsFly);
  }
  fly(flyer_.cruise, distanceToMotionTarget(), motionTarget->position());
  return true;
}

// The fight

void Flyer::processFightState() {
  // An enemy found by this scan is fought in the same step.
  if (!hasEnemy()) enemySearcher->scanForEnemies();
  if (hasEnemy()) {
    fight();
  } else {
    forceAnimalToRunToDestination(distanceToGround < kBottomless ? groundPos : lastKnownLandPoint);
  }
  voice->processAttackSounds();
}

// The sub-states need a living enemy, so a dead or missing one sends the fight back to Choose,
// which picks another in this same step. The carry is tested last, so catching prey overrides
// whatever sub-state the step has just entered.
void Flyer::fight() {
  if (!chosenEnemy || !chosenEnemy->isAlive()) enter(Fight::Choose);
  timeInState += deltaTime();
  switch (subStateAs<Fight>()) {
    case Fight::Choose: chooseAttack(); break;
    case Fight::SwoopOut:
      swoopOut();
      endSwoopIfClear();
      break;
    case Fight::Dive: dive(); break;
    case Fight::Strike: strike(); break;
    case Fight::Carry: carry(); break;
  }
  if (subStateAs<Fight>() != Fight::Carry && tryToCarry()) enter(Fight::Carry);
}

void Flyer::attackInit() {
  takeStance(ActivityMode::ATTACK, {kLegsIdle}, kQuickFade, 1, 1);
  wingsAnimator().speed = 1;
}

void Flyer::chooseAttack() {
  constexpr float kHeadFade = 0.5f;
  constexpr float kAside = 35;
  restHead(kHeadFade);
  attackInit();
  chosenEnemy = enemySearcher->closestEnemy;
  const Vec3 enemy = chosenEnemy->position();
  const SwoopOut& swoop = flyer_.swoop;
  if (distanceTo(enemy) >= swoop.within) return enter(Fight::Dive);

  const float aside = kAside * Util::negOrPos();
  const auto beyond = static_cast<float>(Util::rand(swoop.leastBeyond, swoop.mostBeyond));
  // The offset is turned to face along the line to the enemy. From the origin, with the enemy 20 m
  // ahead, 35 m aside and 40 m beyond give a point 35 m to the side and 60 m ahead.
  overrideMotionTarget(enemy + lookRotation(enemy - mainRigidBody->position()) * Vec3(aside, 0, beyond));
  enter(Fight::SwoopOut);
}

void Flyer::endSwoopIfClear() {
  constexpr float kArrival = 5;
  if (distanceToMotionTarget() < kArrival || distanceTo(chosenEnemy->position()) > flyer_.swoop.within) {
    enter(Fight::Dive);
  } else if (timeInState > flyer_.swoop.patience) {
    chosenEnemy = enemySearcher->closestEnemy;
    enter(Fight::Dive);
  }
}

// Patience is tested first, so an overdue dive is given up even within reach. The new aim is set
// before the strike begins.
void Flyer::closeIn(float reach, float patience) {
  if (timeInState > patience) {
    enter(Fight::Choose);
  } else if (distanceToMotionTarget() < reach) {
    aimStraightOn();
    enter(Fight::Strike);
  }
}

// The point stays fixed in the world, so the unit flies on past the enemy instead of turning about
// it.
void Flyer::aimStraightOn() {
  constexpr float kAhead = 50;
  overrideMotionTarget(mainRigidBody->position() + forwardDirection() * kAhead);
}

Vec3 Flyer::closestDamagePoint() const {
  constexpr float kAnyHeight = 100'000;
  return chosenEnemy->getClosestDamagePoint(enemySearcher->position(), kAnyHeight).position();
}

}  // namespace tussle
