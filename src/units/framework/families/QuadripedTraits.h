#pragma once

#include "units/framework/behaviour/UnitTraits.h"

namespace tussle {

/// What all `Quadripeds` share. A type starts from a copy, and adds its health, paces, distances and voice.
inline constexpr UnitTraits kQuadripedTraits{
    .vitals = {.deathDrag = 50},
    .mainTurnLimit = 15,
    .stances = {.idle = {"Idle", "Idle"},
                .walk = {"Walk", "Walk"},
                .run = {"Run", "Run"},
                .head = {"HeadLeft", "HeadRight", "Idle", "HeadLeft2", "HeadRight2"}},
    .idling = {.glances = {.period = {3, 6}, .fade = 1}, .voiced = true, .aimsOnSight = true},
    .search = {.arrival = 0.5f, .pause = {2, 5}, .glances = Glances{.period = {1, 3}}, .headSpeed = 2},
    .orders = {.arrival = 0.5f, .vicinity = 5},
    .voice = {.holdsAtCrowd = true},
};

}  // namespace tussle
