#include "units/crawlers/quadrupeds/WaterBuffalo.h"

#include "units/framework/families/QuadripedTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};

constexpr UnitTraits kTraits{
    .vitals = {.health = 150, .deathDrag = 50},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1,
    .mainTurnLimit = kQuadripedTurnLimit,
    .stances = kQuadripedStances,
    .idling = kQuadripedIdling,
    .search = {.offset = {2, 3.5f},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {2, 5},
               .glances = Glances{.period = {1, 3}},
               .headSpeed = 2,
               .slowDown = {.within = 1.5f, .slope = 1, .base = 0.5f}},
    .orders =
        {.run = {.speed = 2.2f}, .walk = kWalk, .walkWithin = 2, .arrival = 0.5f, .floor = Floor{0, 2}, .vicinity = 5},
    .voice = {.idle = {"water_buffalo_idle", {3, 6}, 15},
              .attack = {"water_buffalo_attack", {2, 4}, 25},
              .holdsAtCrowd = true},
};
constexpr FixedBalancing kFirm{400, 10};
constexpr FixedBalancing kSteady{300, 5};
constexpr FixedBalancing kEasy{150, 5};
constexpr QuadripedLocomotion kLocomotion{
    .upright = {0.3f, 0.4f},
    .idle = {.sideways = kEasy, .front = kEasy},
    .walk = {.sideways = kSteady, .front = kSteady, .steer = {300, 3}},
    .run = {.sideways = kFirm,
            .front = kFirm,
            .steer = {600, 3},
            .turnBalancing = 50,
            .drive = {.force = 200, .sidewaysForce = 300, .maxSpeed = 8},
            .forwardAngleMax = 0.6f},
    .recovery = kSteady,
    .getUpWait = {3, 4},
};
/// Metres a second above which a buffalo that means to stand is still coming to a halt.
constexpr float kSkidding = 0.5f;

constexpr float kButtWithin = 2;
constexpr RandomRange kButtPeriod{2, 4};
constexpr float kButtFade = 0.5f;
constexpr std::array<std::string_view, 2> kButts{"HeadAttack", "HeadAttack2"};

}  // namespace

WaterBuffalo::WaterBuffalo() : Quadripeds(kTraits, kLocomotion) {}

void WaterBuffalo::link(Rig& rig) {
  Quadripeds::link(rig);
  rig.requireStates("head", kButts);
  buttDrives_ = rig.driveProfile("butt");
}

QuadripedGait WaterBuffalo::gait() const {
  const bool isSkidding = activityMode == ActivityMode::IDLE && length(chestRigidBody->velocity()) > kSkidding;
  return isSkidding ? QuadripedGait{.sideways = kFirm, .front = kFirm} : Quadripeds::gait();
}

void WaterBuffalo::beginCharge() {
  nextHeadAttack_.clear();
  Quadripeds::beginCharge();
}

void WaterBuffalo::headAttack(float distance) {
  if (distance >= kButtWithin) {
    nextHeadAttack_.clear();
    if (headAnimator->isPlaying(kTraits.stances.headAtRest())) return;
    headAnimator->play(kTraits.stances.headAtRest());
    calmDown();
  } else if (nextHeadAttack_.isOver()) {
    nextHeadAttack_.start(kButtPeriod.draw());
    headAnimator->crossFade(gameRandom().pick(kButts), kButtFade);
    jointStrengthControl->stiffen(buttDrives_);
  }
}

}  // namespace tussle
