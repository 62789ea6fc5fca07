/*
 * Sets the numbers of a light flyer and the steps of its attack: swoop out, dive, strike with the
 * head, carry, drop. The inherited code calls these overrides, and they move on by entering
 * another Fight state or by the result of tryToCarry. The beak's colliders follow the airborne
 * flag while it lives. The carry limits are drawn once, at the catch, and then read by carry on
 * each call.
 */
#include "units/crawlers/flyers/Pteranodon.h"

#include "engine/physics/Collider.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Gait kLevel{.balance = Balancing::even(120, 5)};

// The walk stance is empty because searching is handled as idling and an order to walk as an order
// to run.
constexpr UnitTraits kTraits{
    .vitals = {.health = 300},
    .orderSpacing = 3,
    .mainTurnLimit = 45,
    .locomotion = {.idle = kLevel, .walk = kLevel, .attack = kLevel},
    .stances = {.idle = {"LegsIdle", "WingsIdle"}, .walk = {}, .run = {"LegsFly"}},
    .idling = {.glances = {.period = {2, 3}, .fade = 1}},
    .orders = {.run = {.fade = 0.2f}, .floor = Floor{0, 1}},
    .voice = {.attack = {"pteranodon_attack", {2.5f, 4}, 5}},
};

constexpr FlyerTraits kFlyer{
    .minLiftForBalance = 185,
    .altitudeAdjustment = {7, 11},
    .airborneHeight = 0.75f,
    .arrival = 2,
    .landing = {1.5f, 1.5f},
    .legsDown = {3, 2.5f},
    .cruise = {.steer = {100, 1.8f},
               .minTurn = 0.5f,
               .descent = {25, 0},
               .lift = {2, 2, 50},
               .cruise = {50, 800, 15, {15, 0}}},
    .swoop = {.within = 25, .leastBeyond = -30, .mostBeyond = -21, .patience = 4},
    .wingFlap = "wing_beat_small",
};
constexpr float kMinSpeedForWingFlap = 13;

constexpr Steering kFightSteering{100, 2};
constexpr Cruise kAttackCruise{50, 1500, 17};
constexpr Flight kSwoopOut{.steer = kFightSteering, .minTurn = 0.5f, .lift = {2, 2, 50}, .cruise = {50, 800, 17}};
constexpr Flight kDive{.steer = {60, 4},
                       .minTurn = 1,
                       .descent = {25, 8},
                       .altitudeShare = 0.5f,
                       .lift = {2, 4, 100},
                       .cruise = kAttackCruise};
constexpr Flight kSnatch{
    .steer = kFightSteering, .minTurn = 0.5f, .altitudeShare = 0, .lift = {2, 2, 50}, .cruise = kAttackCruise};
// Shares steering and cruise with kSnatch. Only altitudeShare, up from 0 to 1.5, and the last
// number of the lift, up from 50 to 150, differ.
constexpr Flight kCarry{
    .steer = kFightSteering, .minTurn = 0.5f, .altitudeShare = 1.5f, .lift = {2, 2, 150}, .cruise = kAttackCruise};
/// Metres: stands for a target that is never reached.
constexpr float kFarAway = 777;

}  // namespace

Pteranodon::Pteranodon() : AerialUnit2(kTraits, kFlyer, kMinSpeedForWingFlap) {}

void Pteranodon::link(Rig& rig) {
  AerialUnit2::link(rig);
  jawBite = rig.get<ClawHook>("jawBite");
  headPullPos = rig.object("headPullPos");
  jawColliders = {rig.get<Collider>("topJaw"), rig.get<Collider>("bottomJaw")};
}

void Pteranodon::extraFixedUpdateProcessing() {
  // Read before the base update, which may change airBorne. The colliders are then switched only
  // on a change, and not after death, so that the solid beak set by onDeath stays solid.
  const bool wasAirborne = airBorne;
  Flyer::extraFixedUpdateProcessing();
  if (airBorne != wasAirborne && isAlive()) setBeakSolid(!airBorne);
}

void Pteranodon::onDeath() {
  Flyer::onDeath();
  setBeakSolid(true);
}

void Pteranodon::setBeakSolid(bool solid) {
  for (const auto& jaw : jawColliders) jaw->setEnabled(solid);
}

void Pteranodon::processFlying() {
  flyToDestination();
  applyGait(kLevel);
}

void Pteranodon::attackInit() {
  legsAnimator->play(kLegsFly);
  Flyer::attackInit();
}

void Pteranodon::swoopOut() {
  fly(kSwoopOut, distanceToMotionTarget(), motionTarget->position());
}

void Pteranodon::dive() {
  constexpr float kReach = 3.5f;
  constexpr float kPatience = 4;
  // The target is moved first, because the distance and position passed to fly below are read from
  // it.
  overrideMotionTarget(getTargetPoint());
  // It turns ever harder, so that it cannot circle its prey for long.
  Flight flight = kDive;
  // kDive is constant, so each call adds the whole time in the state to a fresh copy: 2 seconds
  // into the dive the speed is 2 above its start, with nothing piling up between calls.
  flight.steer.speed += timeInState;
  fly(flight, distanceToMotionTarget(), motionTarget->position());
  closeIn(kReach, kPatience);
}

void Pteranodon::strike() {
  constexpr float kHeadPull = 200;
  constexpr float kDuration = 1;
  // The direction is normalized, so the pull is 200 at any distance.
  headRigidBody->addForceAtPosition(normalized(getTargetPoint() - headRigidBody->position()) * kHeadPull,
                                    headPullPos->position());
  fly(kSnatch, kFarAway, motionTarget->position());
  if (timeInState > kDuration) enter(Fight::Choose);
}

bool Pteranodon::tryToCarry() {
  constexpr RandomRange kDuration{2.5f, 4};
  constexpr RandomRange kClimb{4, 6};
  // Without a hold there is no carry, and the old limits stay untouched.
  if (!jawBite->isPiercing()) return false;
  aimStraightOn();
  piercingTime = kDuration.draw();
  // Measured from the height at the catch: caught at 3 with a climb of 5 drawn, the prey is
  // dropped above 8.
  dropHeight = distanceToGround + kClimb.draw();
  return true;
}

void Pteranodon::carry() {
  fly(kCarry, kFarAway, motionTarget->position());
  if (timeInState > piercingTime || distanceToGround > dropHeight) jawBite->stopPiercing();
  // Tests the hook itself and not the limits, so a hold lost early ends the carry too.
  if (!jawBite->isPiercing()) enter(Fight::Choose);
}

Vec3 Pteranodon::getTargetPoint() const {
  constexpr float kBigEnemyMass = 300;
  const bool isBig = chosenEnemy->animalScript->getAnimalMass() > kBigEnemyMass;
  // A mass of exactly 300 still counts as small. Big prey, or prey without a midPoint, is aimed at
  // by its closest damage point. chosenEnemy must be set.
  return isBig || !chosenEnemy->midPoint ? closestDamagePoint() : chosenEnemy->midPoint->position();
}

}  // namespace tussle
