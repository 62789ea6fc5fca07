#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace tussle {

/// A part of a landscape, with a soft edge. Places are (x, z).
struct Area {
  enum class Kind {
    /// All within `size.x` of a line through `points`; one point makes a circle.
    Path,
    /// Reaching `size` to each side of its one point.
    Box,
    /// Blotches about `size.x` across that cover the share `size.y` of the land.
    Blotches,
    /// All that is higher than `size.x`.
    Above
  };

  Kind kind = Kind::Path;
  std::vector<Vec2> points;
  Vec2 size{0};
  /// How far outside its edge it fades out, in metres; of blotches, in shares.
  float soft = 1;
  /// How far the edge strays, and over what length.
  Vec2 rough{0, 20};
  int seed = 0;

  /// From 0 outside to 1 inside.
  float weight(const Vec2& place, float height) const;
};

/// Where all of some areas are and none of some others.
struct Region {
  std::vector<Area> inside;
  std::vector<Area> outside;

  float weight(const Vec2& place, float height) const;
};

/// Smooth, in -1..1, with features about `size` metres across.
float landNoise(const Vec2& place, float size, int seed);

}  // namespace tussle
