/*
 * Moves the heavy four-legged chargers by torques on the back spine and a push on the front one,
 * and runs their butting fight. Each step picks the forces of the present activity, fits the
 * back's inertia to them, then balances, steers and drives, and last looks whether the unit has
 * tipped over. A fall weakens the limbs, waits, rights the body with the recovery torque and holds
 * it steady for a moment more. The fight starts the run in its first step and butts from the next
 * one on.
 */
#include "units/framework/families/Quadripeds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/Util.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Family kQuadripeds;

/// Within this tilt balancing only stills the body.
constexpr float kLevelEnough = 0.05f;
/// From this many rad/s on a turn is braced, at this many times the steering's speed.
constexpr float kFastTurn = 0.3f;
constexpr float kTurnBalancingSpeed = 5;

constexpr float kSidewaysAngleMax = 0.3f;
constexpr float kGetUpHealthBonus = 2;
/// Seconds after getting up in which it goes on balancing hard, and cannot tip over.
constexpr float kSteadyingTime = 1;

/// Per rad/s of steering, or per step of balancing.
float largestTorqueOf(const QuadripedGait& gait) {
  return std::max({gait.sideways.strength, gait.front.strength, gait.steer.force});
}

/// The same, with the bracing of a fast turn.
float largestTorqueAt(const QuadripedGait& gait) {
  return std::max(largestTorqueOf(gait), gait.turnBalancing * gait.steer.speed);
}

// With a tilt of 0.1 and a speed of 5 the wanted rate is 0.5 rad/s: a body turning at 0.7 gets
// -strength, one at 0.2 gets +strength. Near level the wanted rate is 0, so the torque then works
// against whatever turn is left.
float fixedCorrection(float rate, float tilt, const FixedBalancing& balancing) {
  const float wanted = std::abs(tilt) > kLevelEnough ? tilt * balancing.speed : 0;
  return rate > wanted ? -balancing.strength : balancing.strength;
}

}  // namespace

Quadripeds::Quadripeds(const UnitTraits& traits, const QuadripedLocomotion& locomotion, const Butt& butt)
    : RagdollAnimal(traits, kQuadripeds), locomotion_(locomotion), butt_(butt) {}

void Quadripeds::link(Rig& rig) {
  const auto markers = [&](const std::string& use) {
    return CentresOfMass{rig.object("backSpine" + use + "COG").localPosition(),
                         rig.object("frontSpine" + use + "COG").localPosition()};
  };
  jointStrengthControl = rig.strength();
  frontRef_ = rig.object("frontRef");
  normalCOG_ = markers("Normal");
  runCOG_ = locomotion_.leansIntoRun ? markers("Run") : normalCOG_;
  fallCOG_ = markers("Fall");
  shiftWeight(normalCOG_);
  std::vector<std::string_view> butts;
  for (const std::string_view state : butt_.states) {
    if (!state.empty()) butts.push_back(state);
  }
  rig.requireStates("head", butts);
  buttDrives_ = rig.driveProfile("butt");
  // The other bodies take their shares of the standing floor.
  keepInertiaFor(locomotion_.idle);
}

float Quadripeds::largestTorque() const {
  float largest = locomotion_.recovery.strength;
  for (const QuadripedGait& gait : {locomotion_.idle, locomotion_.walk, locomotion_.run}) {
    largest = std::max(largest, largestTorqueOf(gait));
  }
  return largest;
}

void Quadripeds::keepInertiaFor(const QuadripedGait& gait) {
  // A fall, or the end of one, is noted at the close of a step and taken in here at the next,
  // before the recovery torque acts.
  const bool recovers = isOffBalance_ || !extraBalancing_.isOver();
  const float torque = std::max(largestTorqueAt(gait), recovers ? locomotion_.recovery.strength : 0);
  // A torque acting for one step on an inertia of torque times step changes the turn by 1 rad/s:
  // 500 Nm and a step of 0.02 s, say, give a floor of 10 kg·m². With less inertia each step's
  // correction would overshoot further.
  const float floor = Clock::kDefaultFixedStep * torque;
  if (floor == inertiaFloor_) return;
  inertiaFloor_ = floor;
  mainRigidBody->setInertiaFloor(floor);
}

Vec3 Quadripeds::forwardDirection() const {
  return normalized(frontRef_->position() - chestRigidBody->position());
}

std::array<Vec3, 2> Quadripeds::wanderAxes() const {
  const Object& back = mainRigidBody->object();
  return {horizontal(back.right()), horizontal(back.up())};
}

// The back's object axes stand for other sides of the unit: `right` is ahead, `up` is its right
// side and `forward` is its top. The last test is needed because a unit flat on its back has both
// heights near 0 and would pass the other two.
bool Quadripeds::isWithin(const Tilt& tilt) const {
  const Object& back = mainRigidBody->object();
  return std::abs(back.up().y) < tilt.sideways && std::abs(forwardDirection().y) < tilt.forward && back.forward().y > 0;
}

bool Quadripeds::isUpright() const {
  return isWithin(locomotion_.upright);
}

QuadripedGait Quadripeds::gait() const {
  if (activityMode == ActivityMode::RUN) return locomotion_.run;
  return activityMode == ActivityMode::WALK ? locomotion_.walk : locomotion_.idle;
}

void Quadripeds::processActivityMode() {
  if (!isAlive()) return;
  const QuadripedGait forces = gait();
  keepInertiaFor(forces);
  const bool upright = isUpright();
  if (upright || forces.alwaysBalances) balancing(forces.sideways, forces.front);
  if (upright && forces.steer.force > 0) direction(forces.steer, forces.turnBalancing);
  if (upright && forces.drive.maxSpeed > 0) applyRunForces(forces.drive);
  checkBalance(forces.forwardAngleMax);
}

void Quadripeds::balancing(const FixedBalancing& sideways, const FixedBalancing& front) {
  sidewaysBalancing(sideways);
  frontBalancing(front);
}

void Quadripeds::sidewaysBalancing(const FixedBalancing& values) {
  RigidBody& back = getRigidBodyForBalancing();
  const float rate = dot(back.angularVelocity(), back.object().right());
  // A positive turn about x lifts the unit's right side, so its height goes in with the sign
  // turned. A positive turn about y lowers the nose, so `frontBalancing` keeps the sign.
  back.addRelativeTorque({fixedCorrection(rate, -back.object().up().y, values), 0, 0});
}

void Quadripeds::frontBalancing(const FixedBalancing& values) {
  RigidBody& back = getRigidBodyForBalancing();
  const float rate = dot(back.angularVelocity(), back.object().up());
  back.addRelativeTorque({0, fixedCorrection(rate, forwardDirection().y, values), 0});
}

void Quadripeds::direction(const Steering& steering, float turnBalancing) {
  const Vec3 target = mainRigidBody->object().toLocalPoint(motionTargetEffective->position());
  // The turn is measured about the world's vertical but corrected about the back's own z. The two
  // agree while the back is level, so this needs the upright unit that the caller checks for.
  const float rate = mainRigidBody->angularVelocity().y;
  mainRigidBody->addRelativeTorque(
      {0, 0, rateCorrection(rate, bearing(target.y, target.x) * steering.speed, steering.force)});
  if (std::abs(rate) <= kFastTurn) return;
  // A steering speed of 2 and a `turnBalancing` of 100 give a brace of strength 200 and speed 10,
  // on top of the balancing already done in this step.
  const FixedBalancing brace{turnBalancing * steering.speed, kTurnBalancingSpeed * steering.speed};
  balancing(brace, brace);
}

void Quadripeds::applyRunForces(const RunDrive& drive) {
  RigidBody& front = getRigidBodyForRunning();
  // The front spine is turned half round, so its `right` points backwards and the minus drives it
  // ahead. The whole velocity counts against the limit, falling and sliding included.
  if (length(front.velocity()) < drive.maxSpeed) front.addForce(front.object().right() * -drive.force);
  resistSliding(front, front.object().up(), drive.sidewaysForce);
}

// The order of the branches matters: an unfinished fall comes first, then the steadying time, and
// a new fall can begin only after both.
void Quadripeds::checkBalance(float forwardAngleMax) {
  if (isOffBalance_) {
    getUp();
  } else if (!extraBalancing_.isOver()) {
    balancing(locomotion_.recovery, locomotion_.recovery);
  } else if (!isWithin({kSidewaysAngleMax, forwardAngleMax})) {
    jointStrengthControl->breakLimbsTemporarily();
    isOffBalance_ = true;
    spineRestored_ = false;
    // A draw of 3 s becomes 1 s at full health and 2 s at half. A draw below 2 can put the time in
    // the past, and the unit then starts to rise at the next step.
    timeToStartGettingUp_ = now() + locomotion_.getUpWait.draw() - kGetUpHealthBonus * getMainHealthRatio();
  }
}

void Quadripeds::getUp() {
  if (now() > timeToStartGettingUp_) {
    // The exchange restores the joints once in each fall, while the balancing below goes on at
    // every step.
    if (!std::exchange(spineRestored_, true)) {
      jointStrengthControl->restoreGroup(JointGroup::Spine);
      jointStrengthControl->restoreLimbsStrengthPartial();
    }
    balancing(locomotion_.recovery, locomotion_.recovery);
  }
  const auto& shortest = locomotion_.shortestGetUp;
  if (!isUpright() || (shortest && now() <= timeToStartGettingUp_ + *shortest)) return;
  isOffBalance_ = false;
  jointStrengthControl->restoreLimbsStrength();
  extraBalancing_.start(kSteadyingTime);
}

void Quadripeds::shiftWeight(const CentresOfMass& centres) {
  mainRigidBody->setCenterOfMass(centres.back);
  chestRigidBody->setCenterOfMass(centres.front);
}

void Quadripeds::idleInit(float crossPhade) {
  RagdollAnimal::idleInit(crossPhade);
  shiftWeight(normalCOG_);
}

void Quadripeds::walkInit(float crossPhade, float walkSpeed) {
  RagdollAnimal::walkInit(crossPhade, walkSpeed);
  shiftWeight(normalCOG_);
}

void Quadripeds::runInit(float crossPhade, float runSpeed) {
  RagdollAnimal::runInit(crossPhade, runSpeed);
  shiftWeight(runCOG_);
}

void Quadripeds::calmDown() {
  jointStrengthControl->restoreGroup(JointGroup::Neck);
  jointStrengthControl->restoreGroup(JointGroup::Head);
}

void Quadripeds::beginCharge() {
  nextButt_.clear();
  runInit(traits().orders.run.fade, traits().orders.run.speed);
}

float Quadripeds::buttDistance() const {
  const Vec3 from = enemySearcher->position();
  const Vec3 to = motionTarget->position();
  return butt_.inAStraightLine ? distance(from, to) : Util::getDistance2D(from, to);
}

void Quadripeds::butt() {
  const std::string_view atRest = traits().stances.headAtRest();
  if (buttDistance() >= butt_.within) {
    nextButt_.clear();
    // A head already at rest has been calmed, so the drives are not restored again at every step
    // out of reach.
    if (headAnimator->isPlaying(atRest)) return;
    headAnimator->play(atRest);
    calmDown();
    return;
  }
  const auto isButting = [&](std::string_view state) { return !state.empty() && headAnimator->isPlaying(state); };
  // With a period the clock alone decides, even if the last butt is still playing.
  const bool isReady = butt_.period ? nextButt_.isOver() : std::ranges::none_of(butt_.states, isButting);
  if (!isReady) return;
  if (butt_.period) nextButt_.start(butt_.period->draw());
  const int choices = butt_.states[1].empty() ? 1 : 2;
  // The upper end is left out, so a type with one state gets index 0 and the empty second one is
  // not picked.
  const std::string_view state = butt_.states[gameRandom().below(0, choices)];
  if (butt_.fade > 0) {
    headAnimator->crossFade(state, butt_.fade);
  } else {
    headAnimator->play(state);
  }
  jointStrengthControl->stiffen(buttDrives_);
}

void Quadripeds::processFightState() {
  if (subStateAs<Fight>() == Fight::Enter) {
    beginCharge();
    setSubstate(Fight::Charge);
  } else if (trackEnemyOrLeave()) {
    headAttack();
  }
  voice->processAttackSounds();
}

}  // namespace tussle
