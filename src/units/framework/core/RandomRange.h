#pragma once

#include "engine/core/Random.h"

namespace tussle {

/// The bounds of a uniform draw, both included.
struct RandomRange {
  float min = 0;
  float max = 0;

  float draw(Random& stream = gameRandom()) const { return stream.range(min, max); }
  constexpr RandomRange operator*(float factor) const { return {min * factor, max * factor}; }
};

}  // namespace tussle
