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

}  // namespace tussle
