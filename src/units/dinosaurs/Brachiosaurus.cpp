/*
 * Runs the fight of a large four-legged dinosaur as a small state machine: it closes in, picks an
 * attack by the height of the enemy, plays it out and goes back to closing in. An attack moves the
 * body with forces, while the harm comes from trigger objects that link() collects into lists and
 * schedule() switches on and off by timers. Forces and timers run side by side, so their times
 * have to be tuned together.
 */
#include "units/dinosaurs/Brachiosaurus.h"

#include "shell/Util.h"
#include "units/framework/damage/Blows.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

/// Of every change of its legs.
constexpr float kFade = 0.3f;
constexpr Pace kWalk{.speed = 1, .fade = kFade};
constexpr Pace kBriskWalk{.speed = 2, .fade = kFade};
constexpr Pace kRun{.speed = 1.5f, .fade = kFade};

// kSilentTraits repeats these groups one by one, all but the voice, so a group added here has to
// be added there too, or a base will behave differently.
constexpr UnitTraits kTraits{
    .vitals = {.health = 4200},
    .offGroundHeight = 7,
    .orderSpacing = 3,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {15'000, 25'000, 5, 5}},
                   .walk = {.balance = {15'000, 35'000, 5, 7}, .steer = {35'000, 1.25f}},
                   .run = {.balance = {25'000, 50'000, 10, 7}, .steer = {50'000, 2}, .drive = {12'000, 10'000, 3}},
                   .recovery = {.force = 50'000, .speed = 5}},
    .stances = kFourLeggedStances,
    .idling = {.fade = kFade, .glances = {.period = {2, 4}, .fade = 1}, .voiced = true},
    .search = {.offset = {8, 12}, .walk = kWalk, .pause = {5, 8}, .entryFade = kFade, .stopFade = kFade},
    .orders = {.run = kRun,
               .walk = kWalk,
               .walkWithin = 5,
               .floor = Floor{-2, 6},
               .vicinity = 5,
               .waitUntilUpright = Dinosaur::kUsualTilt,
               .headFade = 0.5f},
    .voice = {.idle = {"brachiosaurus_idle", {5, 8}}, .attack = {"brachiosaurus_attack", {3.5f, 5}}},
};

/// The same, silent, for a brachiosaur that serves as a base.
constexpr UnitTraits kSilentTraits{.vitals = kTraits.vitals,
                                   .offGroundHeight = kTraits.offGroundHeight,
                                   .orderSpacing = kTraits.orderSpacing,
                                   .mainTurnLimit = kTraits.mainTurnLimit,
                                   .chestTurnLimit = kTraits.chestTurnLimit,
                                   .locomotion = kTraits.locomotion,
                                   .stances = kTraits.stances,
                                   .idling = kTraits.idling,
                                   .search = kTraits.search,
                                   .orders = kTraits.orders};
constexpr Dinosaur::Approach kApproach{.run = kRun,
                                       .walk = kBriskWalk,
                                       .backwards = kBriskWalk,
                                       .walkWithin = 8,
                                       .runBeyond = 9,
                                       .backWithin = 3.5f,
                                       .walkBeyond = 4,
                                       .floor = {6, 6},
                                       .extraSteering = {25'000, 2},
                                       .chasesAtOnce = true};

/// Weaker than the normal drive, so that the neck can be thrown.
/// Newtons on each foot.
constexpr float kFootForce = 15'000;
constexpr float kKickDamage = 100;
/// Of one stomp on each unit under a foot: less than a soldier's health, so that the brachiosaur is no sweeper.
constexpr float kStompDamage = 70;

BlowKind& kicks() {
  static BlowKind kind{.hit = sound("punch_heavy")};
  return kind;
}

BlowKind& stomps() {
  static BlowKind kind{.hit = sound("slam"), .ground = sound("stomp")};
  return kind;
}

constexpr std::string_view kFrontStompUp = "FrontStompUp";
constexpr std::string_view kFrontKick = "FrontKick";

void pushTowards(RigidBody& body, const Vec3& point, float force) {
  body.addForce(normalized(point - body.position()) * force);
}

}  // namespace

Brachiosaurus::Brachiosaurus(bool isBase) : Dinosaur(isBase ? kSilentTraits : kTraits), isBase_(isBase) {}

// The base class links first, because addBlow() hands mainRigidBody to each blow and needs it set
// by then.
void Brachiosaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  frontSpinePullPos = rig.object("frontSpinePullPos");
  neckRigidbody = rig.body("neck5");
  backFeet_ = {rig.body("backFootL"), rig.body("backFootR")};
  frontFeet_ = {rig.body("frontFootL"), rig.body("frontFootR")};
  for (const char* name : {"stompL", "stompR"}) {
    Object& trigger = rig.object(name);
    addBlow<BrachiosaurusStompScript>(trigger, stompTriggers_, stomps(), kStompDamage).bloodSplash =
        addBloodSplash(*trigger.parent());
  }
  for (const char* name : {"kickL", "kickR"}) {
    addBlow<BrachiosaurusKickScript>(rig.object(name), kickTriggers_, kicks(), kKickDamage);
  }
  // The neck deals the same kind of blow and the same damage as a kick; its own list lets it be
  // switched on at other times.
  for (const char* name : {"neckBlow1", "neckBlow2", "neckBlow3", "neckBlow4"}) {
    addBlow<BrachiosaurusKickScript>(rig.object(name), neckTriggers_, kicks(), kKickDamage);
  }
  rig.requireStates("arms", {kFrontStompUp, kFrontKick});
}

template <class Kind>
Kind& Brachiosaurus::addBlow(Object& trigger, Triggers& triggers, BlowKind& kind, float damage) {
  Kind& blow = trigger.add<Kind>(kind, damage);
  blow.animalScript = this;
  blow.spineRigidBody = mainRigidBody;
  triggers.emplace_back(trigger);
  return blow;
}

void Brachiosaurus::onDeath() {
  for (const Triggers* triggers : {&stompTriggers_, &kickTriggers_, &neckTriggers_}) {
    for (const Ref<Object>& trigger : *triggers) destroy(trigger);
  }
}

void Brachiosaurus::calmDown() {
  jointStrengthControl->restore(attackDrives_);
}

/// A stegosaur fights with its tail, so its turned back is no flight.
bool Brachiosaurus::isEnemyFleeing() const {
  constexpr int kStegosaurus = 48;
  return isEnemyRunningAway() && enemySearcher->getEnemy().getPrefabIndex() != kStegosaurus;
}

// A lost enemy stays in chosenEnemy, which is replaced only when tracking succeeds, so an attack
// under way keeps its aim.
void Brachiosaurus::processFightState() {
  if (trackEnemy()) chosenEnemy = enemySearcher->getEnemy();
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(0.5f);
      motionState = Motion::Run;
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach: approach(); break;
    case Fight::RearUp: rearUp(); break;
    case Fight::Stomp: stomp(); break;
    case Fight::Kick: kick(); break;
    case Fight::NeckSwing: neckSwing(); break;
  }
  voice->processAttackSounds();
  // Relies on the order of the Fight values: Enter and Approach come before the attacks, so the
  // fight is not left in the middle of one. A new attack has to be listed after Approach.
  if (!hasEnemy() && subStateAs<Fight>() <= Fight::Approach) leaveFight();
}

void Brachiosaurus::approach() {
  setMotion(kApproach);
  calmDown();
  if (canAttack()) chooseAttack();
}

// An enemy 6 m away is attacked while it stands, as 6 is below 7, but not while it flees, as 6 is
// above 4.5. One less than 2 m ahead, such as beneath or behind, is not attacked at any distance.
bool Brachiosaurus::canAttack() const {
  // Metres.
  constexpr float kReach = 7;
  constexpr float kReachAfterFleeing = 4.5f;
  constexpr float kLeastAhead = 2;
  return distanceToTarget < (isEnemyFleeing() ? kReachAfterFleeing : kReach) && isUprightWithin(kUsualTilt) &&
         localTarget().z > kLeastAhead && nextAttack_.isOver();
}

// An enemy 2 m high is stomped on and one of 4 m kicked. One of 6 m is kicked too, unless the draw
// from 1 to 4 gives a 4 and this is no base. With no chosen enemy the height counts as 0, which
// leads to a stomp.
void Brachiosaurus::chooseAttack() {
  constexpr float kStompedBelow = 2.5f;
  constexpr float kOnlyKickedBelow = 5;
  const float height = enemyHeight();
  if (height < kStompedBelow) {
    setSubstate(Fight::RearUp);
  } else if (height < kOnlyKickedBelow || isBase_ || Util::rand(1, 4) < 4) {
    // On from 0.6 to 0.9 s, while kick() drives the feet at the enemy. The timers count from now,
    // so they are set in the step that starts the attack.
    schedule(kickTriggers_, 0.6f, 0.9f);
    setSubstate(Fight::Kick);
  } else {
    schedule(neckTriggers_, 0.4f, 1.2f);
    setSubstate(Fight::NeckSwing);
  }
}

// The stomp triggers are scheduled only on leaving, so that the feet hurt nothing on their way up;
// they are on from 0.15 to 0.5 s into the stomp.
void Brachiosaurus::rearUp() {
  constexpr float kDuration = 0.7f;
  brace();
  poseLegs(kFrontStompUp);
  liftFront();
  if (timeInState <= kDuration) return;
  schedule(stompTriggers_, 0.15f, 0.5f);
  setSubstate(Fight::Stomp);
}

void Brachiosaurus::stomp() {
  constexpr float kAimedWithin = 8;
  brace();
  poseLegs(kTraits.stances.idle.arms);
  for (const Ref<RigidBody>& foot : frontFeet_) {
    if (chosenEnemy && distanceToTarget < kAimedWithin) {
      // Takes its height from a hind foot, which is planted, so that the feet come down on the
      // ground under the enemy and not on its middle.
      const Vec3 underEnemy = horizontal(chosenEnemy->animalInfo->position()) + kUp * backFeet_.front()->position().y;
      pushTowards(*foot, underEnemy, kFootForce);
    } else {
      foot->addForce(kDown * kFootForce);
    }
  }
  endAttackAfter(1, {1, 1.5f});
}

// Lift and strike overlap: at 0.4 s the chest is only lifted, at 0.6 s the feet are driven at the
// enemy as well, and at 0.8 s they are only driven.
void Brachiosaurus::kick() {
  constexpr float kStrikesFrom = 0.5f;
  constexpr float kLiftsUntil = 0.7f;
  brace();
  poseLegs(kFrontKick);
  if (timeInState < kLiftsUntil) liftFront();
  if (timeInState > kStrikesFrom && chosenEnemy) {
    for (const Ref<RigidBody>& foot : frontFeet_) pushTowards(*foot, enemyMiddle(), kFootForce);
  }
  endAttackAfter(1, {0.75f, 1.25f});
}

// Draws the neck back for 0.3 s, then drives it at the enemy with 2.5 times the force. The attack
// drives stay on until approach() next calls calmDown().
void Brachiosaurus::neckSwing() {
  constexpr float kDrawsBackUntil = 0.3f;
  constexpr float kDrawingForce = 10'000;
  constexpr float kSwingForce = 25'000;
  brace();
  jointStrengthControl->apply(attackDrives_);
  if (timeInState < kDrawsBackUntil) {
    neckRigidbody->addForce(-forwardDirection() * kDrawingForce);
  } else if (chosenEnemy) {
    pushTowards(*neckRigidbody, enemyMiddle(), kSwingForce);
  }
  endAttackAfter(1.25f, {2, 2.5f});
}

// Also advances the clock that the attacks read, so an attack calls it once a step, before it
// looks at timeInState; a second call would make the attack run too fast.
void Brachiosaurus::brace() {
  timeInState += deltaTime();
  for (const Ref<RigidBody>& foot : backFeet_) foot->addForce(kDown * kFootForce);
  balancing({50'000, 20'000, 10, 7});
  direction({50'000, 3});
}

void Brachiosaurus::poseLegs(std::string_view frontState) {
  armsAnimator->speed = 1;
  backLegAnimatorPlay(kTraits.stances.idle.legs, kFade);
  frontLegAnimatorPlay(frontState, kFade);
}

void Brachiosaurus::liftFront() {
  constexpr float kLift = 20'000;
  chestRigidBody->addForceAtPosition(kUp * kLift, frontSpinePullPos->position());
}

void Brachiosaurus::endAttackAfter(float duration, const RandomRange& pause) {
  if (timeInState <= duration) return;
  nextAttack_.start(pause.draw());
  setSubstate(Fight::Approach);
}

/// Above the ground that the brachiosaur stands on, taking its hip to be at its usual height.
float Brachiosaurus::enemyHeight() const {
  constexpr float kHipHeight = 4.3f;
  return chosenEnemy ? chosenEnemy->animalInfo->getHighestPoint().y - mainRigidBody->position().y + kHipHeight : 0;
}

Vec3 Brachiosaurus::enemyMiddle() const {
  return chosenEnemy->animalInfo->getBodyMidPointObjectSafe().position();
}

// Each timer holds its own reference to the trigger. The time for on has to be the smaller one, or
// the trigger would be left on after the attack.
void Brachiosaurus::schedule(const Triggers& triggers, float on, float off) {
  for (const Ref<Object>& trigger : triggers) {
    after(seconds(on), [trigger] { trigger->setActive(true); });
    after(seconds(off), [trigger] { trigger->setActive(false); });
  }
}

}  // namespace tussle
