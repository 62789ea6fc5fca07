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

}  // namespace tussle
