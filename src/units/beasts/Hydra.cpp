/*
 * Gives each of three heads its own bite state machine, run by the shared bite method on the entry
 * of states_ with the head's index. The middle head bites the unit's target in processFightState
 * and also sets the pace of the body. The side heads run from extraFixedUpdateProcessing, each on
 * the enemy of its own searcher, whether or not the body is fighting. Strikes stiffen a head
 * through heads_, and bite restores it when the strike ends, when a hold begins and on each new
 * approach. link builds heads_ before anything else here can use it.
 */
#include "units/beasts/Hydra.h"

#include <cmath>

#include "content/sounds/Sounds.h"
#include "shell/Util.h"
#include "units/framework/families/MammalTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 3.5f};
constexpr Pace kCloseIn{.speed = 2.5f};
constexpr Tilt kTilt{0.4f, 0.5f};

/// It runs with the legs of its walk.
constexpr Stances kStances{.idle = kFourLeggedStances.idle,
                           .walk = kFourLeggedStances.walk,
                           .run = kFourLeggedStances.walk,
                           .backwards = kFourLeggedStances.backwards,
                           .areKept = false};

constexpr UnitTraits kTraits{
    .vitals = {.health = 3000},
    .offGroundHeight = 7,
    .orderSpacing = 4,
    .mainTurnLimit = kMammalTurnLimit,
    .chestTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = kTilt,
                   .idle = {.balance = {3000, 3000, 5, 5}},
                   .walk = {.balance = {7000, 12000, 5, 7}, .steer = {25000, 2}},
                   .run = {.balance = {10000, 20000, 5, 7}, .steer = {35000, 3}, .drive = {5000, 5000, 3}},
                   .recovery = {.force = 25000, .speed = 5}},
    .stances = kStances,
    .idling = {.glances = {.period = {2, 4}, .fade = 1}, .aimsOnSight = true},
    .search = {.offset = {7, 12}, .walk = kWalk, .arrival = 1.5f, .pause = {6, 9}},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 5,
               .arrival = 1.5f,
               .floor = Floor{-1, 4},
               .vicinity = 5,
               .waitUntilUpright = kTilt},
};

// The heads in the order in which it handles them: the middle one first, whose health is the unit's own, and then the
// left and the right, which have a third of it each.
constexpr int kMiddle = 0;
constexpr std::array<std::string_view, 5> kMiddleBodies{"centerNeck1", "centerNeck2", "centerNeck3", "head", "jaw"};
constexpr std::array<std::string_view, 5> kLeftBodies{"sideNeckL1", "sideNeckL2", "sideNeckL3", "sideHeadL",
                                                      "sideJawL"};
constexpr std::array<std::string_view, 5> kRightBodies{"sideNeckR1", "sideNeckR2", "sideNeckR3", "sideHeadR",
                                                       "sideJawR"};
// Of the 3000 in the traits this makes 1000 for each side head.
constexpr float kSideHeadShare = 1.f / 3;
const std::array<HeadLayout, 3> kHeads{{
    {.bodies = kMiddleBodies, .head = "head", .animator = "head", .jaw = "jawBite"},
    {.bodies = kLeftBodies,
     .head = "sideHeadL",
     .animator = "headL",
     .jaw = "sideBiteL",
     .healthShare = kSideHeadShare},
    {.bodies = kRightBodies,
     .head = "sideHeadR",
     .animator = "headR",
     .jaw = "sideBiteR",
     .healthShare = kSideHeadShare},
}};

constexpr Hydra::Jaws kMiddleJaws{.strikeWithin = 7,
                                  .reachBeyond = 8,
                                  .pull = 2000,
                                  .strikePull = 5000,
                                  .shake = 6000,
                                  .strikeSound = "hydra_attack_big",
                                  .strikeVolume = 0.5f};
// Side heads strike from 3 m farther out than the middle one, so they can be biting while the body
// is still running in.
constexpr Hydra::Jaws kSideJaws{.strikeWithin = 10,
                                .reachBeyond = 11,
                                .pull = 2000,
                                .strikePull = 4000,
                                .shake = 4000,
                                .strikeSound = "hydra_attack",
                                .strikeVolume = 0.3f};
constexpr Floor kBiteFloor{6, 4};
constexpr RandomRange kStrikePeriod{2, 2.5f};
// Shorter than the shortest kStrikePeriod, which counts from the start of a strike: with 2.5 s
// drawn, a strike of 1 s leaves about 1.5 s in Ready.
constexpr float kStrikeTime = 1;
constexpr RandomRange kRestAfterHold{1, 1.5f};
/// Seconds of each way of the shake of a held victim.
constexpr float kShakeHalf = 0.3f;

constexpr std::string_view kHeadAtRest = "HeadIdle";
constexpr std::string_view kStrike = "HeadAttack";
constexpr std::string_view kShake = "HeadShake";
/// What a side head does without an enemy once the body is dead.
constexpr std::string_view kSway = "HeadSway";
constexpr float kFade = 0.5f;

constexpr float kSoundBlend = 0.7f;
constexpr std::string_view kChew = "hydra_chew";
constexpr float kChewVolume = 0.5f;
constexpr RandomRange kChewPeriod{1.4f, 1.8f};

/// Of the default health, for a landing at 1 m/s.
constexpr float kFallDivisor = 100;

}  // namespace

Hydra::Hydra() : Dinosaur(kTraits) {}

void Hydra::link(Rig& rig) {
  Dinosaur::link(rig);
  heads_ = ManyHeads::addTo(*this, rig, kHeads);
  attackDrives_ = rig.driveProfile("attack");
  for (int i = 0; i < heads_->count(); ++i) {
    // kHeads, heads_ and states_ are all read with the same index, so their orders have to match.
    const HeadLayout& layout = kHeads[i];
    states_[i].neckRoot = rig.body(layout.bodies.front());
    rig.requireStates(layout.animator, {kHeadAtRest, kStrike, kShake});
    // Only side heads go through idleHead, which plays the glances and the sway, so only their
    // animators need these states.
    if (i == kMiddle) continue;
    rig.requireStates(layout.animator, kTraits.stances.head);
    rig.requireStates(layout.animator, {kSway});
  }
}

void Hydra::processFightState() {
  if (!trackEnemyOrLeave()) return;
  HeadState& middle = states_[kMiddle];
  // The unit's substate is the record for the middle head: it is copied in here and written back
  // at the end, so a change made to it elsewhere between steps takes effect.
  middle.bite = subStateAs<Bite>();
  const Bite before = middle.bite;
  bite(kMiddle, kMiddleJaws, motionTarget->position(), distanceToTarget);
  // The legs follow changes in the bite: it runs at 3.5 on each new approach and slows to 2.5 once
  // the target is in reach. Strikes and holds leave the pace as it is.
  if (before == Bite::Enter) runInit(kRun.fade, kRun.speed);
  if (before == Bite::Reach && middle.bite == Bite::Ready) runInit(kCloseIn.fade, kCloseIn.speed);
  if (middle.bite == Bite::Hold) chew();
  subState = static_cast<int>(middle.bite);
}

void Hydra::extraFixedUpdateProcessing() {
  Dinosaur::extraFixedUpdateProcessing();
  for (int i = 0; i < heads_->count(); ++i) {
    if (i != kMiddle) processSideHead(i);
  }
}

/// Each side head bites the enemy of its own searcher, in whatever the body does, and also from its corpse.
void Hydra::processSideHead(int index) {
  const ManyHeads::Head& head = heads_->head(index);
  if (!head.isAlive || !isAIOn()) return;
  HeadState& state = states_[index];
  if (!head.searcher->closestEnemy) {
    // Makes the next enemy start from Enter, which brings the head to rest and restores its
    // drives, also after a strike that was cut short.
    state.bite = Bite::Enter;
    return idleHead(index);
  }
  const Vec3 target = head.searcher->getClosestDamagePointPosition();
  // Measured from the body and on the level, so the swing of the head does not change its own
  // reach, and height is left to the floor test in bite.
  bite(index, kSideJaws, target, Util::getDistance2D(mainRigidBody->position(), target));
}

void Hydra::bite(int index, const Jaws& jaws, const Vec3& target, float reach) {
  const ManyHeads::Head& head = heads_->head(index);
  HeadState& state = states_[index];
  const bool isOnFloor = sameFloor(target, kBiteFloor.up, kBiteFloor.down);
  switch (state.bite) {
    case Bite::Enter:
      head.animator->crossFade(kHeadAtRest, kFade);
      heads_->restore(head);
      state.bite = Bite::Reach;
      break;
    case Bite::Reach:
      pull(index, target, jaws.pull);
      // The middle head gets ready below 7 m and gives up beyond 8, so at 7.5 m it keeps whichever
      // state it has. For the side heads the limits are 10 and 11.
      if (reach < jaws.strikeWithin && isOnFloor) state.bite = Bite::Ready;
      break;
    case Bite::Ready:
      pull(index, target, jaws.pull);
      if (state.nextStrike.isOver()) strike(index, jaws);
      if (reach > jaws.reachBeyond || !isOnFloor) state.bite = Bite::Enter;
      break;
    case Bite::Strike:
      pull(index, target, jaws.strikePull);
      // Each head has its own timer, apart from the unit's timeInState, since the heads can be in
      // different states at once.
      state.timeInState += deltaTime();
      if (state.timeInState <= kStrikeTime) break;
      heads_->restore(head);
      state.bite = Bite::Ready;
      break;
    case Bite::Hold:
      state.timeInState += deltaTime();
      shake(index, jaws.shake);
      if (head.jaw->isPiercing()) break;
      // Replaces what is left of the strike's own period, so after letting go it waits 1 to 1.5 s.
      state.nextStrike.start(kRestAfterHold.draw());
      head.animator->crossFade(kHeadAtRest, kFade);
      state.bite = Bite::Ready;
      return;
  }
  // The jaw can catch something in any state, not just in a strike. The test for Hold keeps a hold
  // under way from starting over.
  if (state.bite == Bite::Hold || !head.jaw->isPiercing()) return;
  // Takes off the stiff drives of a strike before the shake, which bends the neck by force.
  heads_->restore(head);
  head.animator->play(kShake);
  // The shake takes its phase from this timer, so every hold begins with the same side.
  state.timeInState = 0;
  state.bite = Bite::Hold;
}

void Hydra::strike(int index, const Jaws& jaws) {
  const ManyHeads::Head& head = heads_->head(index);
  HeadState& state = states_[index];
  state.nextStrike.start(kStrikePeriod.draw());
  heads_->apply(head, attackDrives_);
  head.animator->play(kStrike);
  Util::playOneOf(sound(jaws.strikeSound), head.body->position(), jaws.strikeVolume, kSoundBlend);
  state.timeInState = 0;
  state.bite = Bite::Strike;
}

/// Along the line from the root of its neck to the target.
void Hydra::pull(int index, const Vec3& target, float force) {
  const ManyHeads::Head& head = heads_->head(index);
  // Taken from the root of the neck and not from the head, so the pull stretches the neck towards
  // the target and keeps its line while the head swings.
  const Vec3 from = states_[index].neckRoot->position();
  head.body->addForceAtPosition(normalized(target - from) * force, head.body->position());
}

/// From side to side, a way every 0.3 s.
void Hydra::shake(int index, float force) {
  const ManyHeads::Head& head = heads_->head(index);
  // A phase over 0.3 pushes to the right, any other to the left: at 0.8 s the phase is 0.2 and it
  // goes left, at 1 s it is 0.4 and it goes right. The axis is flattened, so the push has no
  // upward part.
  const float phase = std::fmod(states_[index].timeInState, 2 * kShakeHalf);
  const float way = phase > kShakeHalf ? 1.f : -1.f;
  head.body->addForceAtPosition(horizontal(head.body->object().right()) * (way * force), head.body->position());
}

void Hydra::chew() {
  // Called in every step of a hold, so the cooldown is what spaces the sounds.
  if (!nextChew_.tryStart(kChewPeriod.draw())) return;
  Util::playOneOf(sound(kChew), headRigidBody->position(), kChewVolume, kSoundBlend);
}

/// A side head glances about while the body lives, and sways over the corpse.
void Hydra::idleHead(int index) {
  const ManyHeads::Head& head = heads_->head(index);
  if (!heads_->head(kMiddle).isAlive || !damageProcessorScript->isAlive()) {
    // Started only when it is not playing yet, or each step would set the animation back to its
    // beginning.
    if (!head.animator->isPlaying(kSway)) head.animator->play(kSway);
    return;
  }
  HeadState& state = states_[index];
  // With no glance due it leaves the animator alone, and the last glance plays on.
  if (!state.nextGlance.tryStart(kTraits.idling.glances.period.draw())) return;
  head.animator->crossFade(gameRandom().pick(kTraits.stances.head), kTraits.idling.glances.fade);
}

void Hydra::hitTheGroundExtraProcessing() {
  // Grows with the square of the speed: 5 m/s gives 0.25 and 10 m/s gives 1, four times as much
  // for twice the speed.
  heads_->takeFall(maxFallSpeed * maxFallSpeed / kFallDivisor);
}

void Hydra::calmDown() {
  Dinosaur::calmDown();
  // Covers the side heads too, whatever state each is in; as with Enter in bite, restore is also
  // called on heads with no strike drives applied.
  for (int i = 0; i < heads_->count(); ++i) heads_->restore(heads_->head(i));
}

}  // namespace tussle
