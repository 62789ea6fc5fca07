/*
 * Describes the cape buffalo wholly by constant tables and hands them to Mammals, which supplies
 * the behaviour. There is no logic of its own here, so tuning the beast means changing numbers.
 */
#include "units/beasts/CapeBuffalo.h"

#include "units/framework/families/MammalTraits.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
// Shared by ordered runs and the charge, so a change alters both.
constexpr Pace kRun{.speed = 2.5f};
// Shared by standing and walking; running has firmer values of its own.
constexpr Balancing kWalkBalance{400, 400, 7, 7};

constexpr UnitTraits kTraits{
    .vitals = {.health = 400},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1.5f,
    .mainTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kWalkBalance},
                   .walk = {.balance = kWalkBalance, .steer = {600, 2}},
                   .run = {.balance = {500, 500, 10, 10}, .steer = {1000, 5}, .drive = {400, 300, 7}},
                   .recovery = {.force = 1200, .speed = 4}},
    .stances = kOlderMammalStances,
    .idling = {.glances = {.period = {3, 6}}, .voiced = true, .aimsOnSight = true},
    .search = {.offset = {1.5f, 3},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {1, 4},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = kOlderMammalSlowDown},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 4, .arrival = 0.5f, .floor = Floor{0, 2.5f}, .vicinity = 5},
    .voice = {.idle = {"capeBuffalo_idle", {3, 6}}, .attack = {"capeBuffalo_attack", {2, 4}, 9}},
};
// What Mammals takes beside the common traits. The charge names its attack state by text, which
// must match the animation's name exactly.
constexpr Mammals::Frame kFrame{.leansIntoRun = true,
                                .legPairHealth = 150,
                                .charge = Mammals::Charge{.run = kRun, .reach = 2, .hooks = {"HeadAttack"}}};

}  // namespace

// Both tables are constants with static storage, so they outlast every buffalo.
CapeBuffalo::CapeBuffalo() : Mammals(kTraits, kFrame) {}

}  // namespace tussle
