/*
 * Steps a crawler's fight as a state machine: fight() closes in, swings the antlers while the
 * target stays near, and branches on the victim once the jaw hook pierces something. link() has to
 * run first, since it fills in the animators, the hook and the collider pairs that the fight uses.
 * One pair of antler colliders is active at a time, and the stage of the fight decides which. A
 * big victim is held until the hook loses it, while a smaller one is crunched after a delay. The
 * normal colliders come back when the fight starts over, or on a timer.
 */
#include "units/crawlers/ground/GiantStagBeetle.h"

#include "shell/Util.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{600, 400, 5, 5};
constexpr float kFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 900, .blood = BloodType::INSECT_BLOOD},
    .offGroundHeight = 3,
    .orderSpacing = 2,
    .mainTurnLimit = 15,
    .staysStiff = true,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {1000, 5}, .drive = {1200, 600, 2.2f}},
                   .run = {.balance = kBalance, .steer = {1500, 10}, .drive = {2000, 900, 5.5f}}},
    .stances = Crawler::kLegs,
    .idling = {.fade = kFade, .aimsOnSight = true},
    .search = {.firstPause = {1, 3},
               .offset = {5, 7},
               .walk = {2, kFade},
               .pause = {3, 5},
               .entryFade = kFade,
               .stopFade = kFade},
    .orders = {.run = {5, kFade}, .walk = {2, kFade}, .floor = Floor{0, 2}, .headFade = Crawler::kHeadFade},
    .voice = {.attack = {"beetle_attack", {2, 4}, 0}},
};

constexpr AnimatorState kRestingStates[] = {{"antlers", "AntlersIdle"}, {"ass", "AssIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeggedRighting{.upForce = 400, .rollTorque = 1000, .growsWithSize = true},
                                  .restingStates = kRestingStates};

// Metres to the target: the swing begins within the one and goes on within the other.
constexpr float kSwingWithin = 6;
// Wider than the starting range, so that the swing does not flicker at its edge: a target at 6.5 m
// does not start a swing, but keeps one going.
constexpr float kSwingsOnWithin = 7;
constexpr Floor kSwingFloor{1, 2};
/// A victim heavier or tougher than this is shaken, and any other crunched.
constexpr float kCrunchedMass = 100;
constexpr float kCrunchedHealth = 600;
// Seconds.
constexpr float kCrunchAfter = 1.5f;
constexpr float kAfterCrunchTime = 1;

constexpr std::string_view kAntlersHold = "AntlersHold";
constexpr std::string_view kAssShake = "AssShake";
constexpr std::string_view kAntlersIdle = "AntlersIdle";

/// By the target's height above the main body.
constexpr ForHeight kSwings[] = {{0.5f, "AntlersAttackHigh"}, {0, "AntlersAttack"}, {0, "AntlersAttackLow"}};

// Indexed by the value of `Blades`, so the two orders must match. link() appends R and L to each
// name, which gives grabCollidersR and grabCollidersL for the second set.
constexpr std::array<std::string_view, 3> kColliderSets{"normalColliders", "grabColliders", "crunchColliders"};

}  // namespace

GiantStagBeetle::GiantStagBeetle() : Crawler(kTraits, kCrawling) {}

void GiantStagBeetle::link(Rig& rig) {
  Crawler::link(rig);
  antlersAnimator = rig.animator("antlers");
  assAnimator = rig.animator("ass");
  jawBite = rig.get<ClawHook>("jawBite");
  for (std::size_t set = 0; set < kColliderSets.size(); ++set) {
    colliders_[set] = {rig.object(std::string(kColliderSets[set]) + "R"),
                       rig.object(std::string(kColliderSets[set]) + "L")};
  }
  rig.requireStates("antlers", {kAntlersHold});
  rig.requireStates("ass", {kAssShake});
  for (const ForHeight& swing : kSwings) rig.requireStates("antlers", {swing.state});
}

void GiantStagBeetle::onDeath() {
  antlersAnimator->crossFade(kAntlersIdle, kFade);
}

void GiantStagBeetle::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      setColliders(Blades::Normal);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      if (isTargetWithin(kSwingWithin, kSwingFloor)) setSubstate(Fight::Swing);
      break;
    case Fight::Swing:
      swingAntlers();
      // Going back to Enter rather than Approach gives the run order again, which Approach does
      // not do.
      if (!isTargetWithin(kSwingsOnWithin, kSwingFloor)) setSubstate(Fight::Enter);
      break;
    case Fight::Shake:
      if (!jawBite->isPiercing()) setSubstate(Fight::Enter);
      break;
    case Fight::Crunch:
      if (hasLasted(kCrunchAfter)) crunch();
      break;
    case Fight::AfterCrunch:
      if (hasLasted(kAfterCrunchTime)) setSubstate(Fight::Enter);
      break;
  }
  // Tested after the switch, so a catch in any earlier state is taken up in the same step. Shake,
  // Crunch and AfterCrunch are numbered from 1000 to stay out of this test; otherwise grab() would
  // run again on every step of a hold.
  if (subState < static_cast<int>(Fight::Shake) && jawBite->isPiercing()) grab();
  voice->processAttackSounds();
}

/// The run goes on, into the target, as the antlers swing at its height.
void GiantStagBeetle::swingAntlers() {
  const std::string_view swing = forTargetHeight(kSwings);
  // This runs on every step of the swing, so without the check the animation would start over each
  // time. A target that moves to another height gets the other swing at once.
  if (!antlersAnimator->isPlaying(swing)) antlersAnimator->play(swing);
}

void GiantStagBeetle::grab() {
  setColliders(Blades::Grab);
  // Either measure is enough, and both bounds are strict: a victim of mass 80 with full health 700
  // is shaken, while one of exactly 100 and 600 is crunched.
  const bool isBig =
      jawBite->getPiercedAnimalMass() > kCrunchedMass || jawBite->getPiercedAnimalFullHealth() > kCrunchedHealth;
  if (isBig) {
    assAnimator->crossFade(kAssShake, kFade);
    setSubstate(Fight::Shake);
  } else {
    idleInit(kFade);
    setSubstate(Fight::Crunch);
  }
  antlersAnimator->play(kAntlersHold);
}

/// Kills what it grabbed, even when that has broken free since. One that died meanwhile is only let go.
void GiantStagBeetle::crunch() {
  constexpr float kSpatialBlend = 0.5f;
  Util::playOneOf(crunchSound, mainRigidBody->position(), 1, kSpatialBlend);
  if (jawBite->getPiercedAnimalScript()) {
    burstHeldPreysBlood(*jawBite, object());
    killHeldPrey(*jawBite);
  } else {
    jawBite->stopPiercing();
  }
  setColliders(Blades::Crunch);
  // The timer does not depend on the fight reaching Enter again, which sets the normal colliders
  // too.
  restoreAntlerColliders(kRestoreTime);
  setSubstate(Fight::AfterCrunch);
}

void GiantStagBeetle::setColliders(Blades blades) {
  for (std::size_t set = 0; set < colliders_.size(); ++set) {
    for (const Ref<Object>& side : colliders_[set]) side->setActive(set == static_cast<std::size_t>(blades));
  }
}

void GiantStagBeetle::restoreAntlerColliders(float waitTime) {
  after(seconds(waitTime), [this] { setColliders(Blades::Normal); });
}

}  // namespace tussle
