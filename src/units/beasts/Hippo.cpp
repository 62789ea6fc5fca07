#include "units/beasts/Hippo.h"

#include <array>

#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 5};
constexpr float kFleeSpeed = 4.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 900},
    .offGroundHeight = 3,
    .orderSpacing = 1.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {1000, 1000, 5, 5}},
                   .walk = {.balance = {1000, 1000, 7, 7}, .steer = {4000, 4}},
                   .run = {.balance = {1000, 1500, 7, 10}, .steer = {6000, 8}, .drive = {1000, 600, 4}},
                   .recovery = {.force = 3000, .speed = 5}},
    .stances = kMammalStances,
    .idling = kMammalIdling,
    .search = {.offset = {4, 6}, .walk = kWalk, .pause = {5, 8}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 3,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = Dinosaur::kUsualTilt,
               .headFade = {}},
    .voice = {.attack = {"giantBabyHippo_attack", {2, 4}}, .holdsAtCrowd = true},
};
constexpr float kFade = 0.5f;
constexpr Floor kBiteFloor{1, 2};

// Metres from its head to the target.
constexpr float kBiteWithin = 3;
constexpr float kBiteUntil = 4;
/// Below its head by more than this a target gets the low bite.
constexpr float kLowBelow = 0.7f;
constexpr std::string_view kHeadShake = "HeadShake";
constexpr std::array<std::string_view, 3> kBites{"HeadAttackHigh", "HeadAttack", "HeadAttackLow"};

/// Seconds of biting after which it backs off from an enemy that faces it, and that it backs off for.
constexpr float kLongBite = 10;
constexpr float kBackOffTime = 2;
constexpr float kBackOffSpeed = 3;
/// Degrees between the two headings beyond which they face each other.
constexpr float kFaceToFace = 150;

/// Of its full health, at or below which it runs away; the metres it runs clear, and within which it heeds an enemy
/// from then on.
constexpr float kFleesAt = 0.1f;
constexpr float kFleeClear = 25;
constexpr float kWaryRange = 10;

}  // namespace

Hippo::Hippo() : Dinosaur(kTraits) {}

void Hippo::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  rig.requireStates("head", kBites);
  rig.requireStates("head", {kHeadShake});
}

std::string_view Hippo::biteFor(float rise) {
  if (rise > 0) return kBites[0];
  if (rise > -kLowBelow) return kBites[1];
  return kBites[2];
}

void Hippo::processFightState() {
  if (!hasEnemy()) return leaveFight();
  const IDamageTakerProcessor& health = *damageProcessorScript;
  if (health.health / health.actualInitHealth > kFleesAt) return fight();
  flee();
}

void Hippo::fight() {
  trackEnemy();
  const float reach = Util::getDistance2D(headRigidBody->position(), motionTarget->position());
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      setSubstate(Fight::RunIn);
      break;
    case Fight::RunIn:
      if (reach < kBiteWithin && isTargetOnFloor(kBiteFloor)) setSubstate(Fight::Bite);
      break;
    case Fight::Bite: bite(reach); break;
    case Fight::BackOff:
      if (hasLasted(kBackOffTime)) setSubstate(Fight::Enter);
      break;
    case Fight::Hold: holdOn(); break;
    case Fight::Flee: setSubstate(Fight::Enter); break;
  }
  if (subStateAs<Fight>() != Fight::Hold && jawBite_->isPiercing()) {
    runInit(kRun.fade, kRun.speed);
    headAnimator->play(kHeadShake);
    if (gameRandom().chance(0.5f)) rotateDir_ = -rotateDir_;
    setSubstate(Fight::Hold);
  }
  voice->processAttackSounds();
}

void Hippo::bite(float reach) {
  timeInState += deltaTime();
  const std::string_view bite = biteFor(motionTarget->position().y - headRigidBody->position().y);
  if (headAnimator->currentState() != bite) headAnimator->play(bite);
  if (timeInState > kLongBite) {
    timeInState = 0;
    if (isFacingEnemy()) {
      walkBackwardsInit(kFade, kBackOffSpeed);
      setSubstate(Fight::BackOff);
    }
  }
  if (reach > kBiteUntil || !isTargetOnFloor(kBiteFloor)) setSubstate(Fight::Enter);
}

/// It runs at a point beside its head, and so swings round the victim that it holds.
void Hippo::holdOn() {
  motionTarget->setPosition(headRigidBody->position() + headRigidBody->object().right() * rotateDir_);
  if (!jawBite_->isPiercing()) setSubstate(Fight::Enter);
}

bool Hippo::isFacingEnemy() const {
  return angleBetween(forwardDirection(), enemySearcher->getEnemy().forwardDirection()) > kFaceToFace;
}

/// Straight away from the enemy until it is well clear; then it forgets it, and heeds only enemies close by.
void Hippo::flee() {
  if (subStateAs<Fight>() != Fight::Flee) {
    runInit(kRun.fade, kFleeSpeed);
    setSubstate(Fight::Flee);
  }
  const Vec3 head = headRigidBody->position();
  const Vec3 enemy = enemySearcher->closestEnemy->object().position();
  motionTarget->setPosition(head + normalized(horizontal(head - enemy)) * kFleeClear);
  if (distance(head, enemy) <= kFleeClear) return;
  enemySearcher->setDetectionRange(kWaryRange);
  enemySearcher->reset();
}

void Hippo::idleInit(float crossPhade) {
  Dinosaur::idleInit(crossPhade);
  restHead(kFade);
}

void Hippo::walkInit(float crossPhade, float walkSpeed) {
  Dinosaur::walkInit(crossPhade, walkSpeed);
  restHead(kFade);
}

void Hippo::runInit(float crossPhade, float runSpeed) {
  Dinosaur::runInit(crossPhade, runSpeed);
  restHead(kFade);
}

/// The legs step back, while it keeps its balance as it does standing.
void Hippo::walkBackwardsInit(float crossPhade, float walkSpeed) {
  takeStance(ActivityMode::IDLE, kTraits.stances.backwards, crossPhade, walkSpeed, walkSpeed);
  restHead(kFade);
}

}  // namespace tussle
