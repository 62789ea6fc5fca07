/*
 * Runs a four-legged fighter that tosses its head at near enemies and strikes them with a clubbed
 * tail. processFightState() leads from Approach through CloseIn to HeadTosses, and when a swing is
 * due through Hop, WindUp and Swing back to Approach. The end of the wind-up makes the tail heavy
 * and switches the swing colliders on, and a timer undoes both. Two of those colliders carry a
 * ClubImpact, which draws blood from enemies and shares one impact sound with its twin.
 */
#include "units/dinosaurs/Ankylosaurus.h"

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 6};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1200},
    .offGroundHeight = 4.5f,
    .orderSpacing = 2.5f,
    .mainTurnLimit = 45,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {1000, 1000, 7, 7}},
                   .walk = {.balance = {1000, 1000, 7, 7}, .steer = {3000, 2}, .drive = {300, 0, 3}},
                   .run = {.balance = {1000, 1000, 10, 10}, .steer = {5000, 4}, .drive = {1500, 1200, 7}},
                   .recovery = {.force = 5000, .speed = 5}},
    .stances = Dinosaur::kUnguardedFourLegs,
    .idling = {.glances = {.period = {2, 4}, .fade = 0.5f}},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {5, 9}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{0, 2}, .vicinity = 6},
    .voice = {.attack = {"ankylosaurus_attack", {2, 4}}, .holdsAtCrowd = true},
};

constexpr Floor kFightFloor{1.5f, 2.5f};
constexpr float kFade = 0.5f;

// Kilograms of each tail body, root to club, while it swings and after.
constexpr std::array<float, 5> kTailSwingMasses{20, 25, 30, 35, 50};
constexpr float kTailMass = 15;
/// Seconds that the club stays heavy and its swing colliders on.
constexpr float kSwingLasts = 0.6f;

constexpr std::string_view kHeadAttack = "HeadAttack";
constexpr std::string_view kHeadAttack2 = "HeadAttack2";
constexpr std::string_view kBackJump = "BackJump";
constexpr std::string_view kFrontJump = "FrontJump";

}  // namespace

Ankylosaurus::Ankylosaurus() : Dinosaur(kTraits) {}

void Ankylosaurus::link(Rig& rig) {
  Dinosaur::link(rig);
  tail_ = {rig.body("tail1"), rig.body("tail2"), rig.body("tail3"), rig.body("tail4"), rig.body("tail5")};
  // The clubs must come first: the loop below gives a ClubImpact to entries 0 and 1, while the
  // tips are just switched on and off with them.
  swingColliders_ = {rig.object("clubL"), rig.object("clubR"), rig.object("clubTipL"), rig.object("clubTipR")};
  std::array<ClubImpact*, 2> clubs{};
  for (int side = 0; side < 2; ++side) {
    ClubImpact& club = swingColliders_[side]->add<ClubImpact>();
    clubs[side] = &club;
    club.animalScript = *this;
    club.bloodSplash = addBloodSplash(*swingColliders_[side]);
    club.swingImpactSound = sound("club_impact");
  }
  // Joined after the loop, since each needs the other to exist.
  clubs[0]->otherScript = *clubs[1];
  clubs[1]->otherScript = *clubs[0];
  rig.requireStates("head", {kHeadAttack, kHeadAttack2});
  rig.requireStates("legs", {kBackJump});
  rig.requireStates("arms", {kFrontJump});
}

/// The club's colliders go a second after the body falls limp.
void Ankylosaurus::onDeath() {
  constexpr float kSwingObjectsLast = 1;
  // The list is copied into the timer, which runs on the damage processor, so it does not reach
  // back into this object.
  damageProcessorScript->after(seconds(kSwingObjectsLast), [colliders = swingColliders_] {
    for (const Ref<Object>& collider : colliders) destroy(collider);
  });
}

void Ankylosaurus::processFightState() {
  // Nothing below runs, attack sounds included, once the enemy is lost.
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    case Fight::Approach: approach(); break;
    case Fight::CloseIn: closeIn(); break;
    case Fight::HeadTosses: tossHead(); break;
    case Fight::Hop: hop(); break;
    case Fight::WindUp: windUp(); break;
    case Fight::Swing: swing(); break;
  }
  voice->processAttackSounds();
}

/// It runs from here on, through the hop and the swing too, so the run keeps driving it at the target.
void Ankylosaurus::approach() {
  runInit(kFade, kRun.speed);
  restHead(kFade);
  setSubstate(Fight::CloseIn);
}

void Ankylosaurus::closeIn() {
  constexpr float kTossesWithin = 5;
  constexpr RandomRange kFirstSwingAfter{2, 2.5f};
  if (distanceToTarget >= kTossesWithin || !isTargetOnFloor(kFightFloor)) return;
  nextHeadToss_.clear();
  // The first toss may come at once, the first swing after 2 to 2.5 s. As each swing leads back
  // through here, this wait also spaces the swings.
  nextTailSwing_.start(kFirstSwingAfter.draw());
  setSubstate(Fight::HeadTosses);
}

void Ankylosaurus::tossHead() {
  constexpr float kTossesWithin = 6;
  constexpr RandomRange kTossPeriod{2.5f, 4};
  // Leaves beyond 6 m though it enters within 5 m, so an enemy hovering at 5.5 m does not make it
  // switch back and forth.
  if (distanceToTarget > kTossesWithin || !isTargetOnFloor(kFightFloor)) {
    restHead(kFade);
    setSubstate(Fight::CloseIn);
  } else if (nextHeadToss_.tryStart(kTossPeriod.draw())) {
    headAnimator->crossFade(Util::rand(0.f, 1.f) > 0.5f ? kHeadAttack : kHeadAttack2, kFade);
  }
  // Near enough, it swings even at an enemy that has left its floor.
  if (isSwingDue()) setSubstate(Fight::Hop);
}

bool Ankylosaurus::isSwingDue() const {
  constexpr float kSwingsWithin = 3;
  constexpr float kSteady = 0.2f;
  // It must also stand steady to the side and to the front, as the hop and the twist would topple
  // a swaying body.
  return distanceToTarget < kSwingsWithin && nextTailSwing_.isOver() && isSidewaysDirectionStable(kSteady) &&
         isFrontDirectionStable(kSteady);
}

void Ankylosaurus::hop() {
  legsAnimator->play(kBackJump);
  armsAnimator->play(kFrontJump);
  // The jump is started once and the state left in the same step, so the poses are not restarted.
  setSubstate(Fight::WindUp);
}

void Ankylosaurus::windUp() {
  constexpr float kWindsUpFor = 0.3f;
  constexpr float kSwingVolume = 1;
  constexpr float kSwingBlend = 0.7f;
  timeInState += deltaTime();
  // Balances with 2000 here and 3000 during the swing, against the usual 1000, to stay upright
  // under the hop and the twist.
  balancing({2000, 2000, 10, 10});
  if (timeInState <= kWindsUpFor) return;
  // Settled once for the whole swing, so a target that crosses over does not reverse it. One dead
  // ahead, at x = 0, counts as left.
  swingLeft = localTarget().x <= 0;
  Util::playOneOf(sound("ankylosaurus_swing"), tail_.back()->position(), kSwingVolume, kSwingBlend);
  setSwingObjectsActive(true);
  setTailSwingMass();
  // Counted from the end of the wind-up: colliders and weight go after 0.6 s, before the swing
  // state ends at 0.8 s.
  after(seconds(kSwingLasts), [this] {
    setSwingObjectsActive(false);
    restoreTailMass();
  });
  setSubstate(Fight::Swing);
}

void Ankylosaurus::swing() {
  constexpr float kTurnsFor = 0.3f;
  constexpr float kLasts = 0.8f;
  constexpr float kTorque = 200'000;
  timeInState += deltaTime();
  balancing({3000, 3000, 10, 10});
  // The torque acts for the first 0.3 s only; after that the tail is carried on by its own
  // momentum.
  if (timeInState < kTurnsFor) twist(swingLeft ? kTorque : -kTorque);
  if (timeInState > kLasts) setSubstate(Fight::Approach);
}

void Ankylosaurus::setSwingObjectsActive(bool active) {
  for (const Ref<Object>& collider : swingColliders_) {
    // Tested because onDeath() destroys these objects.
    if (collider) collider->setActive(active);
  }
}

/// Heavier towards the club. Its total mass is not counted again: the heft is for the blow alone.
void Ankylosaurus::setTailSwingMass() {
  for (int i = 0; i < std::ssize(tail_); ++i) {
    RigidBodyBittenScript::setOwnMass(*tail_[i], kTailSwingMasses[i]);
    // Continuous collision keeps a fast body from passing through something thin between two
    // steps. The root of the tail goes without.
    if (i > 0) tail_[i]->setContinuousCollision(true);
  }
}

void Ankylosaurus::restoreTailMass() {
  for (const Ref<RigidBody>& body : tail_) {
    // All five get the same mass, whatever they had before the swing.
    RigidBodyBittenScript::setOwnMass(*body, kTailMass);
    body->setContinuousCollision(false);
  }
}

void ClubImpact::onDisable() {
  // Runs when setSwingObjectsActive(false) switches the club off, and so ends the blood that a hit
  // has started.
  if (bloodSplash) bloodSplash->stopBloodFlow();
}

void ClubImpact::onTriggerEnter(Collider& other) {
  constexpr float kVolume = 1;
  constexpr float kBlend = 0.7f;
  const DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone || !animalScript || !zone->getAnimalScript()) return;
  // Spares its own side, the animal's own hit zones among them.
  if (zone->getAnimalScript()->getTeam() == animalScript->getTeam()) return;
  // Comes before the sound check, so later hits still bleed when they make no sound.
  bloodSplash->startBloodFlow(zone->getBloodType());
  if (impactSoundPlayed_) return;
  impactSoundPlayed_ = true;
  // Marks the twin as well: when both clubs strike the same body, one sound is heard.
  if (otherScript) otherScript->impactSoundPlayed_ = true;
  Util::playOneOf(swingImpactSound, position(), kVolume, kBlend);
}

}  // namespace tussle
