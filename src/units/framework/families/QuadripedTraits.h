#pragma once

#include "units/framework/behaviour/UnitTraits.h"

// What all `Quadripeds` share, for their traits to name. The rest is the type's own.
namespace tussle {

/// Of the main body and the chest, in rad/s.
inline constexpr float kQuadripedTurnLimit = 15;
inline constexpr Stances kQuadripedStances{.idle = {"Idle", "Idle"},
                                           .walk = {"Walk", "Walk"},
                                           .run = {"Run", "Run"},
                                           .head = {"HeadLeft", "HeadRight", "Idle", "HeadLeft2", "HeadRight2"}};
inline constexpr Idling kQuadripedIdling{.glances = {.period = {3, 6}, .fade = 1}, .voiced = true, .aimsOnSight = true};

/// The light chargers walk at this rate, searching and when ordered.
inline constexpr Pace kLightChargerWalk{.speed = 2};
/// They wander a few metres at a time, and slow down as they arrive.
inline constexpr Search kLightChargerSearch{.offset = {2, 3.5f},
                                            .walk = kLightChargerWalk,
                                            .arrival = 0.5f,
                                            .pause = {2, 5},
                                            .glances = Glances{.period = {1, 3}},
                                            .headSpeed = 2,
                                            .slowDown = {.within = 1.5f, .slope = 1, .base = 0.5f}};

}  // namespace tussle
