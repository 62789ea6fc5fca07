/*
 * Sets up a light biting mammal purely with data, passing a traits table and a frame to the
 * Mammals constructor. The base classes do the work.
 */
#include "units/beasts/Tiger.h"

#include "units/framework/families/MammalTraits.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 2.3f};

// Unlike the polar bear's, this table has its own turn limit and fall damage divisor, and its idle
// and walk balances differ in their last two values, 5 against 7, so they can't share one
// constant.
constexpr UnitTraits kTraits{
    .vitals = {.health = 400},
    .offGroundHeight = 3.5f,
    .orderSpacing = 1.5f,
    .mainTurnLimit = 25,
    .fallDamageDivisor = 200,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = {150, 150, 5, 5}},
                   .walk = {.balance = {150, 150, 7, 7}, .steer = {100, 3}},
                   .run = {.balance = {350, 200, 7, 10}, .steer = {300, 8}, .drive = {300, 150, 8}},
                   .recovery = {.force = 600, .speed = 5}},
    .stances = kOlderMammalStances,
    .idling = kOlderMammalIdling,
    .search = kOlderMammalSearch,
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 4, .arrival = 0.5f, .floor = Floor{0, 2}, .vicinity = 5},
    .voice = {.idle = {"tiger_idle", {4, 8}}, .attack = {"tiger_attack", {2, 4}}, .holdsAtCrowd = true},
};
constexpr Mammals::Frame kFrame{
    .leansIntoRun = true,
    .runsToTorsoMid = true,
    .bite = Mammals::Bite{.run = kRun, .holding = {"Idle", "Grab"}, .jawAtRest = "Idle"},
};

}  // namespace

Tiger::Tiger() : Mammals(kTraits, kFrame) {}

}  // namespace tussle
