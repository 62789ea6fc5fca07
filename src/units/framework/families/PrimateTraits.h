#pragma once

#include "units/framework/behaviour/UnitTraits.h"

// The values that the bare-handed gorillas share, for their traits to name. Health and forces are the type's own.
namespace tussle {

inline constexpr Pace kApeWalk{.speed = 1.5f};
/// The angular drag of an ape's corpse.
inline constexpr float kApeDeathDrag = 50;
inline constexpr Tilt kApeTilt{0.5f, 0.5f};

inline constexpr Stances kApeStances{
    .idle = {"LegsIdle", "HandsIdle"}, .walk = {"LegsWalk", "HandsWalk"}, .run = {"LegsWalk", "HandsWalk"}};
inline constexpr Idling kApeIdling{.glances = {.period = {3, 6}}, .aimsOnSight = true};
inline constexpr Search kApeSearch{.offset = {2.5f, 4},
                                   .walk = kApeWalk,
                                   .arrival = 0.5f,
                                   .pause = {3, 6},
                                   .glances = Glances{.period = {1, 2.5f}},
                                   .headSpeed = 2,
                                   .slowDown = {.within = 2, .slope = 0.25f, .base = 1}};
inline constexpr Orders kApeOrders{.run = {.speed = 3},
                                   .walk = kApeWalk,
                                   .walkWithin = 2,
                                   .arrival = 0.5f,
                                   .floor = Floor{0, 2},
                                   .vicinity = 5,
                                   .waitUntilUpright = Tilt{0.5f, 0.5f}};
inline constexpr VoiceTraits kApeVoice{.attack = {"gorilla_attack", {2, 4}}, .holdsAtCrowd = true};

}  // namespace tussle
