#pragma once

#include "units/framework/behaviour/UnitTraits.h"

// The values that most human types share. A type starts from a copy and changes what it must.
namespace tussle {

inline constexpr Pace kHumanWalk{.speed = 1.5f};

/// A man of the line. Its health is left to the type.
inline constexpr UnitTraits kSoldierTraits{
    .vitals = {.deathDrag = 50},
    .offGroundHeight = 2,
    .mainTurnLimit = 25,
    .chestTurnLimit = 50,
    .locomotion = {.tilt = {0.3f, 0.3f},
                   .idle = {.balance = Balancing::even(60, 10)},
                   .walk = {.balance = Balancing::even(60, 10), .steer = {20, 5}},
                   .run = {.balance = Balancing::even(60, 10), .steer = {20, 5}, .drive = {15, 50, 4}},
                   .recovery = {.force = 100, .speed = 5, .pullUp = 30}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsIdle"}, .run = {"LegsRun", "ArmsIdle"}},
    .idling = {.glances = {.period = {2, 3}, .fade = 0.4f}, .aimsOnSight = true},
    .search = {.firstPause = {0.5f, 3}, .offset = {3.5f, 5}, .walk = kHumanWalk, .arrival = 0.5f, .pause = {2, 4}},
    .orders = {.run = {.speed = 3.5f},
               .walk = kHumanWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = Tilt{0.2f, 0.2f}},
};

}  // namespace tussle
