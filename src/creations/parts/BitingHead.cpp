/*
 * Drives a jawed head through a small state machine, one step per process(). While Seeking, the
 * head is pulled towards the enemy's nearest aim point and lunges in timed bites; once the first
 * hook pierces, the victim is sorted by mass and health into Crushing or Holding. Both return to
 * Seeking when the hook no longer pierces, and Crushing also after its kill. The two share
 * attackState_ and timeInState_, which Seeking resets on the way out.
 */
#include "creations/parts/BitingHead.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/moves/GripKill.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr std::string_view kIdle = "HeadIdle";
constexpr std::string_view kBite = "HeadBite";
constexpr std::string_view kCrush = "HeadCrush";
constexpr std::string_view kShake = "HeadShake";
constexpr float kFade = 0.1f;
constexpr float kCallVolume = 0.5f;

// Seconds.
constexpr RandomRange kBetweenBites{1.3f, 1.5f};
constexpr float kBiteLength = 0.5f;
constexpr float kCrunchAt = 0.6f;
constexpr float kKillAt = 0.75f;

/// The crunch sounds before the victim dies.
constexpr std::string_view kCrunch = "crunch";
constexpr float kCrunchVolume = 0.5f;
constexpr float kSpatialBlend = 0.8f;
constexpr GripKill kCrushKill{.releasesFirst = false, .volume = 0};

// Its bodies are numbered in their file's order: neck1, neck2, head, jaw.
constexpr std::size_t kNeck1 = 0;
constexpr std::size_t kNeck2 = 1;
constexpr std::size_t kHead = 2;

AttackCall::Turns theropodTurns;
AttackCall::Turns hellHoundTurns;
// The turns outlive a scene while their times count from its start, so stale times would keep new
// heads silent until the clock caught up.
const OnRestart forgetTurns([] { theropodTurns = hellHoundTurns = {}; });

}  // namespace

BitingHead::BitingHead(const BiteValues& biteValues, std::string_view call, AttackCall::Turns& turns)
    : values(biteValues), call_(call), turns_(&turns) {}

TheropodHead::TheropodHead(const BiteValues& values) : BitingHead(values, "creatorJaws_attack", theropodTurns) {}

HellHoundHead::HellHoundHead(const BiteValues& values) : BitingHead(values, "creatorHound_attack", hellHoundTurns) {}

void BitingHead::link(const Rig& rig) {
  headAnimator_ = rig.animator("head");
  rig.requireStates("head", {kIdle, kBite, kCrush, kShake});
  pullRef_ = rig.object("headPullRef");
  pullPos1_ = rig.object("headPullPos1");
  pullPos2_ = rig.object("headPullPos2");
  twistPos_ = rig.object("headTwistPos");
  addSearcher(bodies[kHead]->object());
  attackCall_.emplace(sound(call_), kCallVolume, *turns_);
}

void BitingHead::process() {
  // Leaves before the switch, so state_ and timeInState_ stand still until there is an enemy
  // again.
  if (!enemySearcherScript->closestEnemy) {
    if (!headAnimator_->isPlaying(kIdle)) headAnimator_->play(kIdle);
    return;
  }
  attackCall_->call(bodies[kHead]->position());
  const Vec3 target = enemySearcherScript->getClosestDamagePointPosition();
  switch (state_) {
    case State::Seeking: {
      if (headAnimator_->isPlaying(kShake)) headAnimator_->play(kIdle);
      pullAt(target);
      if (mayBite() && distance(target, pullRef_->position()) < values.distanceToBite * scale1D()) bite(target);
      seek(target);
      if (!isPiercing()) return;
      timeInState_ = 0;
      attackState_ = 1;
      attackBegan_ = hooks.front()->heldSince();
      state_ = isCrushable() ? State::Crushing : State::Holding;
      return;
    }
    case State::Crushing: return crush();
    case State::Holding: return hold();
  }
}

void BitingHead::pullAt(const Vec3& target) {
  const Vec3 pull = normalize(target - pullRef_->position()) * (values.pullToLookForce * scale3D());
  bodies[kHead]->addForceAtPosition(pull, pullPos1_->position());
  // The same force is turned on the neck's first body, so the pull adds no net push to the
  // creature as a whole.
  bodies[kNeck1]->addForceAtPosition(-pull, bodies[kNeck1]->position());
}

void BitingHead::bite(const Vec3& target) {
  // A bite at 10 s that draws a pause of 1.4 s pushes until 10.5 s while the enemy stays in reach,
  // and the next can start after 11.4 s.
  if (now() > timeTillNextBite_) {
    timeTillNextBite_ = now() + kBetweenBites.draw();
    timeToBiteUntil_ = now() + kBiteLength;
    headAnimator_->play(kBite);
  }
  if (now() >= timeToBiteUntil_) return;
  const Vec3 pull = normalize(target - pullRef_->position()) * (values.pullToBiteForce * scale3D());
  bodies[kHead]->addForceAtPosition(pull, (pullPos1_->position() + pullPos2_->position()) / 2.f);
  bodies[kNeck1]->addForceAtPosition(-pull, bodies[kNeck1]->position());
}

void BitingHead::crush() {
  timeInState_ += deltaTime();
  if (!isPiercing()) {
    state_ = State::Seeking;
    return;
  }
  // Moves from 1 to 2 to 3, at most one step per call: the clip starts, the crunch sounds after
  // 0.6 s, and the head then twists until the kill after 0.75 s.
  if (attackState_ == 1) {
    headAnimator_->crossFade(kCrush, kFade);
    attackState_ = 2;
  } else if (attackState_ == 2 && timeInState_ > kCrunchAt) {
    Util::playOneOf(sound(kCrunch), pullRef_->position(), kCrunchVolume, kSpatialBlend);
    attackState_ = 3;
  }
  if (attackState_ != 3) return;
  bodies[kHead]->addForceAtPosition(twistPos_->forward() * (values.twistForce * scale3D()), twistPos_->position());
  if (timeInState_ <= kKillAt) return;
  killInGrip(*hooks.front(), kCrushKill, animalScript->object(), attackBegan_);
  // If the hook still pierces on a later step, Seeking picks a state afresh.
  state_ = State::Seeking;
}

void BitingHead::hold() {
  if (!isPiercing()) {
    state_ = State::Seeking;
  } else if (attackState_ == 1) {
    headAnimator_->crossFade(kShake, kFade);
    attackState_ = 2;
  }
}

bool BitingHead::isPiercing() const {
  return !hooks.empty() && hooks.front() && hooks.front()->isPiercing();
}

// Call it only while isPiercing() is true, as it reads the first hook. With multipleForCrush 3, a
// second neck body of 10 kg and a hook of 50 damage per second, a victim must be under both 30 kg
// and 150 health. A hook that gives no pierced animal leads to Holding.
bool BitingHead::isCrushable() const {
  const ClawHook& hook = *hooks.front();
  const IAnimal* victim = hook.getPiercedAnimalScript().get();
  return victim && hook.getPiercedAnimalMass() < bodies[kNeck2]->mass() * values.multipleForCrush &&
         victim->damageProcessorScript->getActualInitHealth() < hook.damagePerSecond * values.multipleForCrush;
}

}  // namespace tussle
