#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace tussle {

/// Degrees about each axis by itself, in -180..180, as the limits of a joint count them.
inline Vec3 anglesAboutAxes(const Quat& turn) {
  const Quat shortWay = turn.w < 0 ? -turn : turn;
  return 2.f * glm::atan(Vec3(shortWay.x, shortWay.y, shortWay.z), Vec3(shortWay.w)) * kRadiansToDegrees;
}

/// How far a joint turns from its start about each of its body's axes, in degrees.
struct TurnLimits {
  Vec3 low{0};
  Vec3 high{0};
};

/// What becomes of a joint in death.
struct Repose {
  /// The turn from its start that it is left to seek; none keeps the last one of its life.
  std::optional<Quat> turn;
  /// Degrees about each axis. It stays this near that turn, or between there and where it was at death. Legs that
  /// cannot fold away make a body topple and lie stretched out, where it would else sink into a heap.
  std::optional<Vec3> give;
};

}  // namespace tussle
