/*
 * Turns the numbers of a gait into forces on the main rigid body, levels that body when it has
 * tipped over, and supplies the moves from which a subclass builds its fight. Idling, walking and
 * running share one routine. A fight step refreshes the motion target and its distance before the
 * subclass acts on them.
 */
#include "units/framework/families/Crawler.h"

#include <algorithm>
#include <cmath>

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

/// Kilograms above which an enemy is too big to aim at its middle.
constexpr float kBigEnemyMass = 300;

}  // namespace

// Call it once per unit: it appends the animators in the order of the resting states, and
// takeStance later pairs the two by index.
void Crawler::link(Rig& rig) {
  Snakes::link(rig);
  for (const auto& [animator, state] : crawling_.restingStates) {
    rig.requireStates(animator, {state});
    restingAnimators_.emplace_back(rig.animator(animator));
  }
}

float Crawler::largestTorque() const {
  return std::max(Snakes::largestTorque(), crawling_.lunge.steeringForce);
}

void Crawler::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                         float armsSpeed) {
  Snakes::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
  mainRigidBody->setDrag(0);
  for (std::size_t i = 0; i < restingAnimators_.size(); ++i) {
    restingAnimators_[i]->crossFade(crawling_.restingStates[i].state, crossPhade);
  }
}

// A legless body is balanced and steered however it lies, a legged one only while upright. While
// either is tipped over, righting takes the place of the drive. A gait whose steering force and
// top speed are zero only balances.
void Crawler::applyGait(const Gait& gait) {
  const bool isUpright = isUprightWithin(kTilt);
  if (isUpright || std::holds_alternative<LeglessRighting>(crawling_.righting)) {
    balancing(gait.balance);
    if (gait.steer.force > 0) direction(gait.steer);
  }
  if (!isUpright) {
    std::visit([this](const auto& righting) { rightItself(righting); }, crawling_.righting);
  } else if (gait.drive.maxSpeed > 0) {
    applyMotionForces(gait.drive);
  }
}

void Crawler::rightItself(const LeglessRighting& righting) {
  mainRigidBody->addForce(kUp * righting.pushUp);
}

// Where growth applies, a unit of scale 2 gets 4 times the force and torque. The lift needs the
// body's up axis to point below the horizontal; the roll works at every lean that applyGait counts
// as tipped.
void Crawler::rightItself(const LeggedRighting& righting) {
  const float size = righting.growsWithSize ? propsOverrideScript->getScale() : 1;
  const float growth = size * size;
  if (mainRigidBody->object().up().y < 0) mainRigidBody->addForce(kUp * righting.upForce * growth);
  rollUpright(*mainRigidBody, *mainRigidBody, righting.rollTorque * growth);
}

void Crawler::processFightState() {
  if (!trackEnemyOrLeave()) return;
  if (crawling_.aimsAtMiddleOfSmallPrey) {
    overrideMotionTarget(enemySearcher->getTargetPoint(kBigEnemyMass).position());
    // The motion target has just moved, and isTargetWithin compares against this distance.
    distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  }
  fight();
}

bool Crawler::isTargetWithin(float distance, const Floor& floor) const {
  return distanceToTarget < distance && isTargetOnFloor(floor);
}

// With a burst of 300 and a push of 100, the pull is 400 N until 0.2 s, 100 N until 0.5 s and then
// nothing, while the steering goes on. The phases read timeInState, so it must start from zero
// with the lunge.
bool Crawler::lunge(RigidBody& body, const Vec3& pullPoint) {
  constexpr float kBurstsUntil = 0.2f;
  constexpr float kPushesUntil = 0.5f;
  constexpr float kSteeringSpeed = 10;
  const CrawlerLunge& values = crawling_.lunge;
  const bool isOver = hasLasted(values.duration);
  direction({values.steeringForce, kSteeringSpeed});
  const float force = (timeInState < kBurstsUntil ? values.burst : 0) + (timeInState < kPushesUntil ? values.push : 0);
  body.addForceAtPosition(normalized(motionTarget->position() - body.position()) * force, pullPoint);
  return isOver;
}

// Needs at least one choice, listed from the highest threshold down. With thresholds 2, 1 and 0, a
// target 1.5 m up gets the second state, and one below the body gets the last.
std::string_view Crawler::forTargetHeight(std::span<const ForHeight> choices) const {
  const float above = motionTarget->position().y - mainRigidBody->position().y;
  const auto chosen = std::ranges::find_if(choices, [&](const ForHeight& choice) { return above > choice.above; });
  return chosen == choices.end() ? choices.back().state : chosen->state;
}

// Each turn flips the side and pushes for 0.2 s, then leaves the neck free for the rest of the
// period. The first jerk goes right, as the flag flips before it is used.
void Crawler::shakeNeck(RigidBody& neck) {
  constexpr float kJerkTime = 0.2f;
  const NeckShake& shake = crawling_.neckShake;
  if (nextShakeTurn_.tryStart(shake.period)) {
    shakesRight_ = !shakesRight_;
    timeSinceShakeTurned_ = 0;
  }
  timeSinceShakeTurned_ += deltaTime();
  if (timeSinceShakeTurned_ >= kJerkTime) return;
  const float sideways = shakesRight_ ? shake.sideways : -shake.sideways;
  neck.addForce(neck.object().right() * sideways + kDown * shake.down);
}

bool Crawler::shakeUntilLetGo(RigidBody& neck, const ClawHook& bite, float crossPhade) {
  shakeNeck(neck);
  if (bite.isPiercing()) return false;
  idleInit(crossPhade);
  return true;
}

void Crawler::playAttackSound() const {
  constexpr float kSpatialBlend = 0.7f;
  Util::playOneOf(sound(traits().voice.attack.sound), mainRigidBody->position(), crawling_.attackVolume, kSpatialBlend);
}

}  // namespace tussle
