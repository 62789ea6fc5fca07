#pragma once

namespace tussle {

// The blocks that do more than stand. Maps store these numbers.
inline constexpr int kCaptureFlagIndex = 1058;
inline constexpr int kSpawnerIndex = 1085;
inline constexpr int kOneWayGateIndex = 1106;
inline constexpr int kTwoWayGateIndex = 1107;

/// The team of the player. Every other is an enemy of it.
inline constexpr int kPlayerTeam = 1;
inline constexpr int kUsualOpponent = 2;

}  // namespace tussle
