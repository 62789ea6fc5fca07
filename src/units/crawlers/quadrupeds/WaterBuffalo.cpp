/*
 * Supplies the numbers of a light four-legged charger and leaves nearly all behaviour to
 * Quadripeds. The one thing it decides itself is gait(), which balances harder while the animal is
 * still sliding to a halt.
 */
#include "units/crawlers/quadrupeds/WaterBuffalo.h"

#include "units/framework/families/QuadripedTraits.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits{
    .vitals = {.health = 150, .deathDrag = 50},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1,
    .mainTurnLimit = kQuadripedTurnLimit,
    .stances = kQuadripedStances,
    .idling = kQuadripedIdling,
    .search = kLightChargerSearch,
    .orders = {.run = {.speed = 2.2f},
               .walk = kLightChargerWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5},
    .voice = {.idle = {"water_buffalo_idle", {3, 6}, 15},
              .attack = {"water_buffalo_attack", {2, 4}, 25},
              .holdsAtCrowd = true},
};
// Used for the run and, through gait(), for the skid after it.
constexpr FixedBalancing kFirm{400, 10};
// Used for walking and for getting back upright.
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

/// It tosses its horns every few seconds while its target is near.
constexpr Butt kButt{.within = 2, .period = RandomRange{2, 4}, .fade = 0.5f, .states = {"HeadAttack", "HeadAttack2"}};

}  // namespace

WaterBuffalo::WaterBuffalo() : Quadripeds(kTraits, kLocomotion, kButt) {}

QuadripedGait WaterBuffalo::gait() const {
  // The mode turns to IDLE at once, but the body keeps its momentum, for instance from a run
  // driven at up to 8. The speed is taken in all directions, so falling counts as well.
  const bool isSkidding = activityMode == ActivityMode::IDLE && length(chestRigidBody->velocity()) > kSkidding;
  // While skidding it balances with 400 and 10 rather than the idle 150 and 5. Steering and drive
  // are left at their defaults, and the base's gait returns once the chest slows to 0.5.
  return isSkidding ? QuadripedGait{.sideways = kFirm, .front = kFirm} : Quadripeds::gait();
}

}  // namespace tussle
