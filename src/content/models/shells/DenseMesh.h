#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

struct Shell;

/// A shell's surface at the full resolution of its field, before it is simplified.
struct DenseMesh {
  struct Triangle {
    std::array<std::uint32_t, 3> corners{};
    int colour = 0;
    /// The bone nearest to it.
    int bone = 0;
  };

  std::vector<Vec3> points;
  std::vector<Triangle> triangles;

  /// Cuts the triangles along the borders between points of unlike label, and hands every piece to `mark` with its
  /// label. `crossing` says how far along an edge (0..1) its border lies.
  void split(const std::vector<int>& labels, const std::function<float(std::uint32_t, std::uint32_t)>& crossing,
             const std::function<void(Triangle&, int label)>& mark);
};

/// Meshes a shell by surface nets: one point in each cell that the surface crosses.
DenseMesh traceSurface(const Shell& shell);

}  // namespace tussle
