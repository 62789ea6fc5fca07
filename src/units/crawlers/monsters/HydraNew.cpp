/*
 * Moves one body after its enemy while five heads bite on their own. Each step the body's substate
 * sets the pace by distance, and then every head runs its own cycle of ready, lunge and hold, with
 * its own target and timer. The head's number indexes heads_, bites_, kLayouts and kPulls alike,
 * so all of them must keep the same order. Blows to the body and hard landings are passed on to
 * the heads that still live.
 */
#include "units/crawlers/monsters/HydraNew.h"

#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

constexpr float kFade = GenericAnimal::kFade;
constexpr float kHeadFade = 0.5f;
constexpr float kWalkRate = 2;
constexpr float kRunRate = 4;

/// Each head's health is this share of the body's own, which no hit can drain: the body outlives its heads.
constexpr float kBodyHealth = 5e12f;
constexpr float kHeadHealth = 1600;

constexpr UnitTraits kTraits{
    .vitals = {.health = kBodyHealth},
    .offGroundHeight = 6,
    .orderSpacing = 4,
    .mainTurnLimit = 50,
    .chestTurnLimit = 50,
    .locomotion = {.tilt = GenericAnimal::kTilt,
                   .idle = {.balance = {25000, 15000, 7, 7}},
                   .walk = {.balance = {30000, 20000, 7, 7}, .steer = {40000, 2.5f}},
                   .run = {.balance = {30000, 20000, 10, 10}, .steer = {60000, 3}, .drive = {5000, 5000, 4}},
                   .recovery = {.force = 40000, .speed = 5, .delay = GetUpDelay{.wait = {2, 3}}}},
    .stances = {.idle = kFourLeggedStances.idle,
                .walk = kFourLeggedStances.walk,
                .run = kFourLeggedStances.run,
                .backwards = kFourLeggedStances.backwards,
                .armsKeepPace = true,
                .head = {"HeadLeft1", "HeadLeft2", "HeadIdle", "HeadRight1", "HeadRight2"}},
    .idling = {.fade = kFade, .glances = {{2000, 3000}, kHeadFade}},
    .search = {.offset = {6, 10},
               .walk = {kWalkRate, kFade},
               .arrival = 1.5f,
               .pause = GenericAnimal::kSearchPause,
               .entryFade = kFade,
               .stopFade = kFade},
    .orders = {.run = {kRunRate, kFade},
               .walk = {kWalkRate, kFade},
               .walkWithin = 5,
               .arrival = 1.5f,
               .vicinity = GenericAnimal::kVicinity,
               .headFade = kHeadFade},
    .voice = {.idle = {"hydraNew_idle", {8, 14}}},
};

// Its heads, in the order in which it handles them.
constexpr std::array<std::string_view, 5> kOuterLeft{"outerNeckL1", "outerNeckL2", "outerNeckL3", "outerHeadL",
                                                     "outerJawL"};
constexpr std::array<std::string_view, 5> kInnerLeft{"innerNeckL1", "innerNeckL2", "innerNeckL3", "innerHeadL",
                                                     "innerJawL"};
constexpr std::array<std::string_view, 5> kMiddleHead{"neck1", "neck2", "neck3", "head", "jaw"};
constexpr std::array<std::string_view, 5> kInnerRight{"innerNeckR1", "innerNeckR2", "innerNeckR3", "innerHeadR",
                                                      "innerJawR"};
constexpr std::array<std::string_view, 5> kOuterRight{"outerNeckR1", "outerNeckR2", "outerNeckR3", "outerHeadR",
                                                      "outerJawR"};
// 1600 / 5e12 is 3.2e-10, which a float holds without trouble; multiplied by the body's health it
// gives back about 1600 for each head.
constexpr float kHeadShare = kHeadHealth / kBodyHealth;
const std::array<HeadLayout, HydraNew::kHeads> kLayouts{{
    {.bodies = kOuterLeft,
     .head = "outerHeadL",
     .animator = "headL2",
     .jaw = "jawBiteOuterL",
     .healthShare = kHeadShare},
    {.bodies = kInnerLeft,
     .head = "innerHeadL",
     .animator = "headL1",
     .jaw = "jawBiteInnerL",
     .healthShare = kHeadShare},
    {.bodies = kMiddleHead, .head = "head", .animator = "head", .jaw = "jawBiteMiddle", .healthShare = kHeadShare},
    {.bodies = kInnerRight,
     .head = "innerHeadR",
     .animator = "headR1",
     .jaw = "jawBiteInnerR",
     .healthShare = kHeadShare},
    {.bodies = kOuterRight,
     .head = "outerHeadR",
     .animator = "headR2",
     .jaw = "jawBiteOuterR",
     .healthShare = kHeadShare},
}};
/// Where each head's pull is aimed from and applied.
constexpr std::array<std::array<std::string_view, 2>, HydraNew::kHeads> kPulls{{{"pullRefOuterL", "pullPosOuterL"},
                                                                                {"pullRefInnerL", "pullPosInnerL"},
                                                                                {"pullRefMiddle", "pullPosMiddle"},
                                                                                {"pullRefInnerR", "pullPosInnerR"},
                                                                                {"pullRefOuterR", "pullPosOuterR"}}};

// Metres from the main body to the target.
constexpr float kWalkWithin = 8;
// A metre more than kWalkWithin, so the pace does not flicker at the border: at 8.5 m a running
// body keeps running and a walking one keeps walking.
constexpr float kRunBeyond = 9;
constexpr Steering kCloseSteering{30000, 3};

// Counted from the start of a lunge, and always longer than kLungeFor, so a head rests for at
// least a second between two lunges.
constexpr RandomRange kBetweenBites{1.8f, 2.5f};
constexpr float kLungeFor = 0.8f;
constexpr RandomRange kBetweenChumps{2.5f, 4};
constexpr float kVolume = 1;
constexpr float kBlend = 0.8f;

constexpr std::string_view kHeadIdle = "HeadIdle";
constexpr std::string_view kAttackStance = "HeadAttackStance";
constexpr std::string_view kHeadAttack = "HeadAttack";

/// A fall costs each head its top speed squared over this, times its own health.
constexpr float kFallDivisor = 200;

}  // namespace

HydraNew::HydraNew() : GenericAnimal(kTraits) {}

void HydraNew::link(Rig& rig) {
  GenericAnimal::link(rig);
  heads_ = ManyHeads::addTo(*this, rig, kLayouts);
  for (int head = 0; head < kHeads; ++head) {
    BiteState& bite = bites_[head];
    // The range of a bite is measured from this body, so each list of bodies has to begin with the
    // root of its neck.
    bite.neckRoot = rig.body(kLayouts[head].bodies.front());
    bite.pullRef = rig.object(kPulls[head][0]);
    bite.pullPos = rig.object(kPulls[head][1]);
    rig.requireStates(kLayouts[head].animator, {kHeadIdle, kAttackStance, kHeadAttack});
  }
}

EnemySearcher* HydraNew::searcherOf(Head head) const {
  // The middle head shares the body's own searcher, and so the body's enemy. The others look for
  // themselves and may be after different ones.
  return head == kMiddle ? enemySearcher.get() : heads_->head(head).searcher.get();
}

void HydraNew::processFightState() {
  // Looks for another enemy at once when there is none, before trackEnemy decides whether the
  // fight is over.
  if (!hasEnemy()) enemySearcher->scanForEnemies();
  if (!trackEnemy()) {
    crossFadeHeads(kHeadIdle, 0.2f);
    return leaveFight();
  }
  playAttackSound();
  distance = length(motionTarget->position() - mainRigidBody->position());
  switch (subStateAs<Fight>()) {
    case Fight::Stance:
      // Stance lasts a single step: it raises the heads, clears whatever an earlier fight left in
      // their bites and hands over to Run.
      crossFadeHeads(kAttackStance, kHeadFade);
      for (BiteState& bite : bites_) bite.state = Bite::Ready;
      setSubstate(Fight::Run);
      break;
    case Fight::Run:
      runInit(kFade, kRunRate);
      if (distance < kWalkWithin) setSubstate(Fight::Close);
      break;
    case Fight::Close:
      direction(kCloseSteering);
      walkInit(kFade, kWalkRate);
      if (distance > kRunBeyond) setSubstate(Fight::Run);
      break;
  }
  // Outside the switch, so the heads bite whether the body runs or walks.
  for (int head = 0; head < kHeads; ++head) headAttack(static_cast<Head>(head));
}

/// Lunges at what its own eyes see, and holds what its jaw catches until it lets go.
void HydraNew::headAttack(Head index) {
  const ManyHeads::Head& head = heads_->head(index);
  const EnemySearcher* searcher = searcherOf(index);
  BiteState& bite = bites_[index];
  // A head that sees no enemy is left as it is: its state and the time of its lunge stand still
  // and go on from there once it sees one again.
  if (!head.isAlive || !searcher || !searcher->closestEnemy) return;
  const Vec3 target = searcher->getClosestDamagePointPosition();
  switch (bite.state) {
    case Bite::Ready:
      // Each head measures from its own neck, so those on the near side may bite while the far
      // ones wait.
      if (!bite.nextBite.isOver() || length(target - bite.neckRoot->position()) >= kBiteWithin) break;
      bite.nextBite.start(kBetweenBites.draw());
      Util::playOneOf(attackSounds, bites_[kMiddle].pullPos->position(), kVolume, kBlend, "HydraNewAttack", 0.1f);
      head.animator->play(kHeadAttack);
      bite.timeInState = 0;
      bite.state = Bite::Lunge;
      break;
    case Bite::Lunge:
      bite.timeInState += deltaTime();
      // The target is read anew on every step, so the lunge bends after an enemy that moves. The
      // force is equally strong at any distance.
      head.body->addForceAtPosition(normalized(target - bite.pullRef->position()) * kLungeForce,
                                    bite.pullPos->position());
      if (bite.timeInState > kLungeFor) bite.state = Bite::Ready;
      break;
    case Bite::Hold: break;
  }
  // Checked after the switch, whatever the state: a jaw that catches something while Ready, or on
  // the last step of a lunge, still goes to Hold. There is no time limit here; Hold ends when the
  // jaw no longer pierces, and the head may bite again as soon as its wait is over.
  if (bite.state == Bite::Hold) {
    if (!head.jaw->isPiercing()) bite.state = Bite::Ready;
  } else if (head.jaw->isPiercing()) {
    bite.state = Bite::Hold;
  }
}

void HydraNew::crossFadeHeads(std::string_view state, float crossPhade) {
  for (int index = 0; index < kHeads; ++index) {
    const ManyHeads::Head& head = heads_->head(index);
    if (head.isAlive && head.animator) head.animator->crossFade(state, crossPhade);
  }
}

void HydraNew::playAttackSound() {
  if (!nextTimeTillAttackSound.tryStart(kBetweenChumps.draw())) return;
  Util::playOneOf(chumpSounds, bites_[kMiddle].pullPos->position(), kVolume, kBlend, "HydraNew", 0.3f);
}

/// What reaches the body is shared among the living heads, a fifth to each, as blows of whoever hurt the body last.
void HydraNew::onHurt(float damage) {
  const std::optional<int> attackerTeam = damageProcessorScript->lastEnemyTeam();
  for (int index = 0; index < kHeads; ++index) {
    const ManyHeads::Head& head = heads_->head(index);
    // The share does not grow as heads die. With two left, a blow of 100 costs each of them 20,
    // and the other 60 are lost.
    if (head.isAlive && head.health) head.health->processDamageExtra(damage * kShare, attackerTeam);
  }
}

/// Every head pays for a landing by its own health, whatever the body does.
void HydraNew::hitTheGroundExtraProcessing() {
  // At 10 m/s this is 100 / 200 = 0.5, so a head that began with 1600 loses 800. It is taken from
  // the initial health, not from what is left, so a second such landing takes the other half.
  // Above about 14.1 m/s it passes 1, more than a whole head.
  const float share = maxFallSpeed * maxFallSpeed / kFallDivisor;
  for (int index = 0; index < kHeads; ++index) {
    const ManyHeads::Head& head = heads_->head(index);
    if (head.isAlive && head.health) head.health->processDamageExtra(share * head.health->getDefaultInitHealth());
  }
}

void HydraNew::calmDown() {
  GenericAnimal::calmDown();
  // A fight can break off in the middle of a lunge or a hold, and a head left there would not
  // start afresh. The lunge's clock needs no reset, as each new lunge sets it to zero.
  for (BiteState& bite : bites_) bite.state = Bite::Ready;
}

}  // namespace tussle
