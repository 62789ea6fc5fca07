/*
 * Supplies the numbers of a small four-legged charger to Quadripeds and ties a mine, where the rig
 * has one, to the state of its AI. link() straps the mine on, and the two AI hooks switch it on
 * and off.
 */
#include "units/crawlers/quadrupeds/WildBoar.h"

#include "units/framework/families/QuadripedTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/explosives/Mine.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits{
    .vitals = {.health = 100, .deathDrag = 50},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1,
    .mainTurnLimit = kQuadripedTurnLimit,
    .fallDamageDivisor = 250,
    .stances = kQuadripedStances,
    .idling = kQuadripedIdling,
    .search = kLightChargerSearch,
    .orders = {.run = {.speed = 3.5f},
               .walk = kLightChargerWalk,
               .walkWithin = 3,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5},
    .voice = {.idle = {"wildBoar_idle", {3, 6}, 15}, .attack = {"wildBoar_attack", {2, 4}, 25}, .holdsAtCrowd = true},
};
/// Standing and walking it balances whether upright or not.
constexpr FixedBalancing kLight{35, 5};
// The run alone leaves alwaysBalances unset. It also holds far harder to the front, 200 and 10,
// than sideways, 50 and 5.
constexpr QuadripedLocomotion kLocomotion{
    .upright = {0.3f, 0.3f},
    .idle = {.sideways = kLight, .front = kLight, .alwaysBalances = true},
    .walk = {.sideways = kLight, .front = kLight, .steer = {120, 2}, .turnBalancing = 50, .alwaysBalances = true},
    .run = {.sideways = {50, 5},
            .front = {200, 10},
            .steer = {400, 10},
            .turnBalancing = 80,
            .drive = {.force = 100, .sidewaysForce = 100, .maxSpeed = 10}},
    .recovery = {150, 5},
    .getUpWait = {3, 3.5f},
};

/// It butts again as soon as the last butt has ended.
constexpr Butt kButt{.within = 2, .states = {"HeadAttack"}};

}  // namespace

WildBoar::WildBoar() : Quadripeds(kTraits, kLocomotion, kButt) {}

void WildBoar::link(Rig& rig) {
  Quadripeds::link(rig);
  // The plate marks the explosive boar. The object "mine" is asked for only once the plate is
  // found, so a plain rig needs neither.
  if (Object* plate = rig.findObject("minePlate")) mine = Mine::strap(*plate, rig.object("mine"), *this);
}

void WildBoar::turnOffAIExtra() {
  // Tested each time because the boar can outlast its mine, and its AI may still be switched
  // afterwards.
  if (mine) mine->disableWeapon();
}

void WildBoar::turnOnAIExtra() {
  if (mine) mine->enableWeapon();
}

}  // namespace tussle
