/*
 * Drives a horse that carries out its rider's orders while `mounted` is set and fights for itself
 * afterwards. The flag blocks both a sighted enemy and an ordered attack from starting a fight. In
 * a fight it runs in, then turns its rear to the enemy, backs up and kicks, and starts over once
 * the enemy gets away. processFightState chooses the stance and the kicks, while processAttacking
 * supplies the steering and the backward drive.
 */
#include "units/humans/Horse.h"

#include "shell/Util.h"
#include "units/framework/behaviour/Motion.h"
#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/IAnimalAudio.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 1.3f};
constexpr Pace kRun{.speed = 5};
constexpr Floor kOrderFloor{1, 2.5f};
constexpr Balancing kSteady{600, 600, 7, 7};

// The attack gait has to be set, because processAttacking dereferences it without a test. Its
// negative drive moves the horse backwards.
constexpr UnitTraits kTraits{
    .vitals = {.health = 550},
    .offGroundHeight = 4,
    .orderSpacing = 2,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Tilt{0.3f, 0.5f},
                   .idle = {.balance = kSteady},
                   .walk = {.balance = kSteady, .steer = {500, 2.5f}},
                   .run = {.balance = {900, 900, 7, 7}, .steer = {1000, 4}, .drive = {500, 500, 9.5f}},
                   // Backing up, it turns by `processAttacking`.
                   .attack = Gait{.balance = kSteady, .drive = {-200, 200, 4}},
                   .recovery = {.force = 2000, .speed = 5}},
    .stances = kMammalStances,
    .idling = kMammalIdling,
    .search = {.firstPause = {1, 3}, .offset = {4, 6}, .walk = kWalk, .arrival = 1, .pause = {4, 7}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 3,
               .arrival = 1,
               .floor = kOrderFloor,
               .vicinity = 5,
               .waitUntilUpright = Tilt{0.3f, 0.3f}},
    .voice = {.attack = {"horse_attack", {2, 4}, 7}},
};

constexpr float kFade = 0.5f;
constexpr float kFightRun = 5;
constexpr float kBackingUp = 4;
constexpr float kKicksWithin = 6;
// Larger than kKicksWithin, so that an enemy near the border does not keep switching the stance:
// at 6.5, on the same floor, a horse running in runs on and a kicking one goes on kicking.
constexpr float kRunsInBeyond = 7;
constexpr Floor kFightFloor{1, 2.5f};
constexpr Tilt kSteadyToKick{0.3f, 0.3f};
constexpr RandomRange kKickPause{0.7f, 1.1f};
constexpr std::string_view kKick = "BackKick";
/// Newton-metres about its back's own x axis, that lift its hindquarters into a kick.
constexpr float kRearing = 1500;
/// Steering its rear at the enemy as it backs up.
constexpr Steering kReverseSteer{500, 4};
constexpr float kVoiceInFight = 0.7f;

}  // namespace

Horse::Horse() : Dinosaur(kTraits) {}

void Horse::link(Rig& rig) {
  Dinosaur::link(rig);
  reverseBackSpine_ = rig.object("reverseBackSpine");
  rig.requireStates("legs", {kKick});
}

void Horse::forceAnimalToAttackChosenEnemy(IAnimalInfo& chosenEnemy) {
  if (!mounted) Dinosaur::forceAnimalToAttackChosenEnemy(chosenEnemy);
}

/// Its rider picks the fights while he sits on it.
void Horse::onEnemySighted() {
  if (!mounted) Dinosaur::onEnemySighted();
}

/// A galloping horse neighs at the pace of its attack calls.
void Horse::processForcedRunToDestinationState() {
  Dinosaur::processForcedRunToDestinationState();
  voice->processAttackSounds(1);
}

void Horse::processFightState() {
  if (!trackEnemyOrLeave()) return;
  distanceToTarget = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runInit(kFade, kFightRun);
      headAnimator->crossFade("HeadIdle", kFade);
      setSubstate(Fight::RunIn);
      break;
    case Fight::RunIn:
      if (distanceToTarget < kKicksWithin && isTargetOnFloor(kFightFloor)) {
        attackInit(kFade, kBackingUp);
        setSubstate(Fight::Kick);
      }
      break;
    case Fight::Kick:
      kick();
      if (distanceToTarget > kRunsInBeyond || !isTargetOnFloor(kFightFloor)) setSubstate(Fight::Enter);
      break;
  }
  voice->processAttackSounds(kVoiceInFight);
}

void Horse::attackInit(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::ATTACK, traits().stances.backwards, crossPhade, runSpeed, runSpeed);
}

void Horse::kick() {
  // The cooldown is tried last, so a horse that leans too far does not use up its pause and can
  // kick once it is upright.
  if (isUprightWithin(kSteadyToKick) && nextKick_.tryStart(kKickPause.draw())) legsAnimator->play(kKick);
  if (legsAnimator->isPlaying(kKick)) mainRigidBody->addRelativeTorque(kRight * kRearing);
}

/// It backs up with its rear swung round at the enemy: it steers its head at the point opposite.
void Horse::processAttacking() {
  const Gait& gait = *traits().locomotion.attack;
  if (isUprightWithin(traits().locomotion.tilt)) {
    balancing(gait.balance);
    const Vec3 back = mainRigidBody->position();
    // Mirrors the enemy through the horse: with the horse at x = 10 and the enemy at x = 13, the
    // point lies at 10 + (10 - 13) = 7.
    const Vec3 opposite = back + (back - motionTargetEffective->position());
    Steering steer = kReverseSteer;
    steer.force *= forceScale;
    steerTowards(*mainRigidBody, opposite, steer);
    applyRunForces(gait.drive);
  }
  // Done even when the horse leans too far to be steered and driven.
  checkBalance(traits().locomotion.tilt, traits().locomotion.recovery);
}

void Horse::onDeath() {
  Dinosaur::onDeath();
  // The callback is emptied before it runs, so it cannot run twice. The hussar's callback
  // dismounts him, which clears `mounted`.
  if (throwsRider) std::exchange(throwsRider, nullptr)();
}

}  // namespace tussle
