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
/// What sets one armed war ape, or a giant, apart from another outside its fight. Its gaits balance at 10 rad/s, stop
/// at a lean of 0.4 (0.6 while it attacks) and tip it over at 0.5; all else they share.
struct ArmedApe {
  float health = 0;
  float offGroundHeight = 0;
  /// Of the lower and the upper spine, rad/s.
  float mainTurnLimit = 15;
  float chestTurnLimit = 15;
  float idleBalance = 0;
  float walkBalance = 0;
  Steering walkSteer;
  float runBalance = 0;
  Steering runSteer;
  RunDrive runDrive;
  float attackBalance = 0;
  Steering attackSteer;
  float recoveryForce = 0;
  Pace walk;
  Pace run;
  Stance runStance{"LegsWalk", "ArmsWalk"};
  /// Of each wander point from the last, on each level axis, and how near it counts as reached.
  RandomRange searchOffset{2.5f, 4};
  float arrival = 0.5f;
  /// An order's run becomes a walk this near, and its destination may lie this far below.
  float ordersWalkWithin = 2;
  float ordersFloorBelow = 2;
  /// Of the head's glances.
  float glanceFade = 0.3f;
};

constexpr UnitTraits armedApeTraits(const ArmedApe& ape) {
  constexpr float kBalanceSpeed = 10;
  constexpr Tilt kTilt{0.4f, 0.4f};
  constexpr Tilt kFallsAt = kApeTilt;
  constexpr Tilt kAttackTilt{0.6f, 0.6f};
  const auto gait = [&](float balance, Steering steer, RunDrive drive = {}) {
    return Gait{
        .balance = Balancing::even(balance, kBalanceSpeed), .steer = steer, .drive = drive, .fallsAt = kFallsAt};
  };
  Gait attack = gait(ape.attackBalance, ape.attackSteer);
  attack.tilt = kAttackTilt;
  attack.fallsAt = kAttackTilt;
  return {
      .vitals = {.health = ape.health},
      .offGroundHeight = ape.offGroundHeight,
      .mainTurnLimit = ape.mainTurnLimit,
      .chestTurnLimit = ape.chestTurnLimit,
      .locomotion = {.tilt = kTilt,
                     .idle = gait(ape.idleBalance, {}),
                     .walk = gait(ape.walkBalance, ape.walkSteer),
                     .run = gait(ape.runBalance, ape.runSteer, ape.runDrive),
                     .attack = attack,
                     .recovery = {.force = ape.recoveryForce, .speed = 7}},
      .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = ape.runStance},
      .idling = {.glances = {.period = {2, 4}, .fade = ape.glanceFade}},
      .search = {.offset = ape.searchOffset,
                 .walk = ape.walk,
                 .arrival = ape.arrival,
                 .pause = {3, 6},
                 .glances = Glances{{1, 2.5f}, ape.glanceFade}},
      .orders = {.run = ape.run,
                 .walk = ape.walk,
                 .walkWithin = ape.ordersWalkWithin,
                 .arrival = ape.arrival,
                 .floor = Floor{0, ape.ordersFloorBelow},
                 .vicinity = 5,
                 .waitUntilUpright = kApeTilt},
  };
}

inline constexpr VoiceTraits kApeVoice{.attack = {"gorilla_attack", {2, 4}}, .holdsAtCrowd = true};

}  // namespace tussle
