#pragma once

#include "units/framework/behaviour/UnitTraits.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// What the mammals of the `mammal` plan share. A type starts from a copy, and adds its health, forces and distances.
inline constexpr UnitTraits kMammalTraits{
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt},
    .stances =
        [] {
          Stances stances = kFourLeggedStances;
          stances.areKept = false;
          return stances;
        }(),
    .idling = {.glances = {.period = {2, 4}, .fade = 0.5f}, .aimsOnSight = true},
    .orders = {.vicinity = 6, .waitUntilUpright = Tilt{0.3f, 0.3f}},
};

}  // namespace tussle
