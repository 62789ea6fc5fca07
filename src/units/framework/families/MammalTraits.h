#pragma once

#include "units/framework/behaviour/UnitTraits.h"
#include "units/framework/families/Dinosaur.h"

// What the mammals of the `mammal` plan share, for their traits to name. The rest is the type's own.
namespace tussle {

/// Of the main body and the chest, in rad/s.
inline constexpr float kMammalTurnLimit = 15;
inline constexpr Stances kMammalStances{.idle = kFourLeggedStances.idle,
                                        .walk = kFourLeggedStances.walk,
                                        .run = kFourLeggedStances.run,
                                        .backwards = kFourLeggedStances.backwards,
                                        .areKept = false};
inline constexpr Idling kMammalIdling{.glances = {.period = {2, 4}, .fade = 0.5f}, .aimsOnSight = true};

// The older build: one set of leg states on both animators, an idle head named as the legs' is, and a voice in the
// idle and search states.
inline constexpr Stances kOlderMammalStances{.idle = {"Idle", "Idle"},
                                             .walk = {"Walk", "Walk"},
                                             .run = {"Run", "Run"},
                                             .backwards = kFourLeggedStances.backwards,
                                             .areKept = false,
                                             .head = {"HeadLeft", "HeadRight", "Idle", "HeadLeft2", "HeadRight2"}};
/// Their search walk slows as it closes in on its point.
inline constexpr SlowDown kOlderMammalSlowDown{.within = 1.5f, .slope = 1, .base = 0.5f};
/// How most of them stand about and search: slow glances, and short wanders between long pauses.
inline constexpr Idling kOlderMammalIdling{
    .glances = {.period = {3, 6}, .fade = 1}, .voiced = true, .aimsOnSight = true};
inline constexpr Search kOlderMammalSearch{.offset = {2, 3.5f},
                                           .walk = {.speed = 2},
                                           .arrival = 0.5f,
                                           .pause = {2, 5},
                                           .glances = Glances{.period = {1, 3}, .fade = 1},
                                           .headSpeed = 1.5f,
                                           .slowDown = kOlderMammalSlowDown};

}  // namespace tussle
