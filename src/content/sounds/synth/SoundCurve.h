#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tussle {

/// A value that changes over a layer's life: points spread evenly from its start (0) to its end (1), joined by lines.
struct SoundCurve {
  std::vector<float> points;

  bool empty() const { return points.empty(); }

  float at(float progress) const {
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, points.size() - 1);
    return points[before] + (points[after] - points[before]) * (place - static_cast<float>(before));
  }
};

}  // namespace tussle
