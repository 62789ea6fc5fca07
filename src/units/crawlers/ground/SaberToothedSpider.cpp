/*
 * Drives a crawler that springs with its fangs and holds on while a venom injector does its work.
 * The injector is shared by the whole fight: its readiness allows a spring, its piercing starts
 * the hold, and the end of that piercing sends the fight back to Enter. link() creates and
 * configures it, so it has to run before the fight or any damage scaling. jumpInit() and
 * attackInit() set up the stance, drag and animations for the spring and the hold, and fight()
 * only moves between the states.
 */
#include "units/crawlers/ground/SaberToothedSpider.h"

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/venom/VenomInjector.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{500, 400, 5, 5};
constexpr float kFade = 0.3f;
constexpr float kIdleFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 500, .blood = BloodType::INSECT_BLOOD},
    .offGroundHeight = 4,
    .orderSpacing = 1.5f,
    .mainTurnLimit = 15,
    .staysStiff = true,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {1000, 5}, .drive = {600, 300, 1.25f}},
                   .run = {.balance = kBalance, .steer = {1500, 9}, .drive = {1500, 900, 5}}},
    // It runs in the walk's steps, faster.
    .stances = {.idle = {"LegsIdle"}, .walk = {"LegsWalk"}, .run = {"LegsWalk"}, .armsKeepPace = false},
    .idling = {.fade = kIdleFade, .aimsOnSight = true},
    .search = {.firstPause = {1, 3},
               .offset = {3, 6},
               .walk = {2, kFade},
               .pause = {3, 4.5f},
               .entryFade = kIdleFade,
               .stopFade = kIdleFade},
    .orders = {.run = {7.7f, kFade}, .walk = {2, kFade}, .floor = Floor{0, 1}, .headFade = Crawler::kHeadFade},
    .voice = {.attack = {"spider_attack"}},
};

constexpr AnimatorState kRestingStates[] = {{"fangs", "FangsIdle"}, {"ass", "AssIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeggedRighting{.upForce = 250, .rollTorque = 2000},
                                  .restingStates = kRestingStates,
                                  .lunge = {.burst = 3000, .push = 700, .steeringForce = 2000, .duration = 1.5f}};

// The fangs' hold. One bite is the death of a soldier, in time.
constexpr float kBreakForce = 5000;
constexpr RandomRange kHoldTime{2, 3};
constexpr float kReloadTime = 5;
constexpr float kDose = 2.5f;

/// Metres from the fangs to the target.
constexpr float kSpringWithin = 6;
constexpr Floor kSpringFloor{4, 4};
constexpr float kCrouchTime = 0.25f;

constexpr std::string_view kFangsRaised = "FangsAttack2";
constexpr std::string_view kFangsAttack = "FangsAttack";
constexpr std::string_view kAssWalk = "AssWalk";
constexpr std::string_view kAssAttack = "AssAttack";
constexpr Stance kSpringing{"LegsJump"};
constexpr Stance kHolding{"LegsAttack"};

}  // namespace

SaberToothedSpider::SaberToothedSpider() : Crawler(kTraits, kCrawling) {}

void SaberToothedSpider::link(Rig& rig) {
  Crawler::link(rig);
  fangsRigidBody = rig.body("fangs");
  pullPosition = rig.object("pullPosition");
  fangsAnimator = rig.animator("fangs");
  assAnimator = rig.animator("ass");
  Object& fangs = rig.object("venomInjector");
  // The injector is added here rather than fetched from the rig, so all its settings for this
  // animal come from the constants above.
  venomInjector = fangs.add<VenomInjector>();
  venomInjector->animalScript = *this;
  venomInjector->piercerRigidBody = fangsRigidBody;
  venomInjector->breakForce = kBreakForce;
  venomInjector->pierceTime = kHoldTime;
  venomInjector->venomReloadTime = kReloadTime;
  venomInjector->venomTopUpRate = kDose;
  rig.requireStates("fangs", {kFangsRaised, kFangsAttack});
  rig.requireStates("ass", {kAssWalk, kAssAttack});
  rig.requireStance(kSpringing);
  rig.requireStance(kHolding);
}

float SaberToothedSpider::getImmunity(VenomType type) const {
  // The result is the share of the venom that takes effect, not a degree of protection: 0 cancels
  // the venom of its own kind, and 1 lets any other through in full.
  return type == VenomType::SABRE_TOOTHED_SPIDER ? 0 : 1;
}

void SaberToothedSpider::applyDamageMultiplier(float multiplier) {
  Crawler::applyDamageMultiplier(multiplier);
  // Scales the present rate rather than the constant, so calls add up: from 2.5, a multiplier of 2
  // gives 5, and a second one gives 10.
  venomInjector->venomTopUpRate *= multiplier;
}

void SaberToothedSpider::takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                                    float armsSpeed) {
  Crawler::takeStance(activity, stance, crossPhade, legsSpeed, armsSpeed);
  // Other activities leave this animator alone. The spring and the hold therefore choose its state
  // themselves, after taking their stance.
  if (activity == ActivityMode::WALK || activity == ActivityMode::RUN) assAnimator->crossFade(kAssWalk, crossPhade);
}

void SaberToothedSpider::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      fangsAnimator->crossFade(kFangsRaised, kIdleFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      if (isReadyToSpring()) jumpInit();
      break;
    case Fight::Crouch:
      if (!hasLasted(kCrouchTime)) break;
      playAttackSound();
      setSubstate(Fight::Lunge);
      break;
    case Fight::Lunge:
      // The lunge is called on each step and returns true once it is over. A spring that misses
      // then starts again from the run.
      if (lunge(*fangsRigidBody, pullPosition->position())) setSubstate(Fight::Enter);
      break;
    case Fight::Hold:
      // The injector decides when the hold ends. Back in Approach, isReadyToSpring() keeps the
      // spider from springing until the venom is ready again.
      if (!venomInjector->isItPiercing()) setSubstate(Fight::Enter);
      break;
  }
  // A bite counts in any state but Hold, even one made in the approach without a spring. Leaving
  // Hold out keeps attackInit() from starting its fades again on every step.
  if (subStateAs<Fight>() != Fight::Hold && venomInjector->isItPiercing()) attackInit();
}

bool SaberToothedSpider::isReadyToSpring() const {
  // Measured from the fangs, which do the biting, and without the height, which the floor test
  // judges separately. The bound is strict, so a target at exactly 6 m is still too far.
  const float fromFangs = Util::getDistance2D(fangsRigidBody->position(), motionTarget->position());
  return fromFangs < kSpringWithin && isTargetOnFloor(kSpringFloor) && venomInjector->isVenomReady() &&
         isUprightWithin(kTilt);
}

void SaberToothedSpider::jumpInit() {
  constexpr float kSpringFade = 0.1f;
  constexpr float kFangsFade = 0.25f;
  constexpr float kSpringDrag = 3;
  takeStance(ActivityMode::ATTACK, kSpringing, kSpringFade, 1, 1);
  // Set after the stance, so that this drag stands whatever the stance does to it.
  mainRigidBody->setDrag(kSpringDrag);
  fangsAnimator->crossFade(kFangsAttack, kFangsFade);
  assAnimator->crossFade(kAssWalk, kIdleFade);
  setSubstate(Fight::Crouch);
}

void SaberToothedSpider::attackInit() {
  constexpr float kFangsFade = 0.25f;
  constexpr float kHoldingDrag = 2;
  takeStance(ActivityMode::ATTACK, kHolding, kIdleFade, 1, 1);
  mainRigidBody->setDrag(kHoldingDrag);
  // After a spring the fangs are already in this state, but a bite made during the approach finds
  // them still raised.
  fangsAnimator->crossFade(kFangsAttack, kFangsFade);
  assAnimator->crossFade(kAssAttack, kIdleFade);
  setSubstate(Fight::Hold);
}

}  // namespace tussle
