#pragma once

#include "units/framework/behaviour/UnitTraits.h"

namespace tussle {

inline constexpr Pace kApeWalk{.speed = 1.5f};

/// The values that the bare-handed gorillas share. A type starts from a copy, and adds its health, forces and voice.
inline constexpr UnitTraits kApeTraits{
    .vitals = {.deathDrag = 50},
    .locomotion = {.tilt = {0.5f, 0.5f}},
    .stances = {.idle = {"LegsIdle", "HandsIdle"}, .walk = {"LegsWalk", "HandsWalk"}, .run = {"LegsWalk", "HandsWalk"}},
    .idling = {.glances = {.period = {3, 6}}, .aimsOnSight = true},
    .search = {.offset = {2.5f, 4},
               .walk = kApeWalk,
               .arrival = 0.5f,
               .pause = {3, 6},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = {.within = 2, .slope = 0.25f, .base = 1}},
    .orders = {.run = {.speed = 3},
               .walk = kApeWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = Tilt{0.5f, 0.5f}},
    .voice = {.attack = {"gorilla_attack", {2, 4}}, .holdsAtCrowd = true},
};

}  // namespace tussle
