#pragma once

#include "units/framework/behaviour/UnitTraits.h"

// The values that most human types share, for their traits to name. Health, height and turning are the type's own.
namespace tussle {

inline constexpr Pace kHumanWalk{.speed = 1.5f};
/// The angular drag of a soldier's corpse.
inline constexpr float kSoldierDeathDrag = 50;

inline constexpr Locomotion kSoldierLocomotion{
    .tilt = {0.3f, 0.3f},
    .idle = {.balance = Balancing::even(60, 10)},
    .walk = {.balance = Balancing::even(60, 10), .steer = {20, 5}},
    .run = {.balance = Balancing::even(60, 10), .steer = {20, 5}, .drive = {15, 50, 4}},
    .recovery = {.force = 100, .speed = 5, .pullUp = 30}};
inline constexpr Stances kSoldierStances{
    .idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsIdle"}, .run = {"LegsRun", "ArmsIdle"}};
inline constexpr Idling kSoldierIdling{.glances = {.period = {2, 3}, .fade = 0.4f}, .aimsOnSight = true};
inline constexpr Search kSoldierSearch{
    .firstPause = {0.5f, 3}, .offset = {3.5f, 5}, .walk = kHumanWalk, .arrival = 0.5f, .pause = {2, 4}};
inline constexpr Orders kSoldierOrders{.run = {.speed = 3.5f},
                                       .walk = kHumanWalk,
                                       .walkWithin = 2,
                                       .arrival = 0.5f,
                                       .floor = Floor{0, 2},
                                       .vicinity = 5,
                                       .waitUntilUpright = Tilt{0.2f, 0.2f}};

}  // namespace tussle
