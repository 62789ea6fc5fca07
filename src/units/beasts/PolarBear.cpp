/*
 * Sets up a heavy biting mammal purely with data: one table of traits and one frame, both handed
 * to the Mammals constructor. No behaviour is overridden here, so its movement and bite run in the
 * base classes, steered by these numbers.
 */
#include "units/beasts/PolarBear.h"

#include "units/framework/families/MammalTraits.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
// Shared by the run orders and by the bite's approach, so a change here alters both.
constexpr Pace kRun{.speed = 2.5f};
constexpr Balancing kWalkBalance{600, 400, 7, 7};

constexpr UnitTraits kTraits{
    .vitals = {.health = 500},
    .offGroundHeight = 3.5f,
    .orderSpacing = 2,
    .mainTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kWalkBalance},
                   .walk = {.balance = kWalkBalance, .steer = {800, 5}},
                   .run = {.balance = {900, 900, 7, 10}, .steer = {1600, 7}, .drive = {650, 450, 6}},
                   .recovery = {.force = 1200, .speed = 4}},
    .stances = kOlderMammalStances,
    .idling = kOlderMammalIdling,
    .search = kOlderMammalSearch,
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 3, .arrival = 0.5f, .floor = Floor{0, 2}, .vicinity = 4},
    .voice = {.idle = {"polarBear_idle", {3, 7}}, .attack = {"polarBear_attack", {3, 5}}, .holdsAtCrowd = true},
};
// Fills in a bite and leaves the charge at its default, the reverse of the rhino's frame.
constexpr Mammals::Frame kFrame{
    .leansIntoRun = true,
    .runsToTorsoMid = true,
    .bite =
        Mammals::Bite{.run = kRun, .holding = {"BackUp", "Idle"}, .jawAtRest = "JawIdle", .aimsHeadByHeight = true}};

}  // namespace

PolarBear::PolarBear() : Mammals(kTraits, kFrame) {}

}  // namespace tussle
