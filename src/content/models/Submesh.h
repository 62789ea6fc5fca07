#pragma once

#include <cstdint>
#include <vector>

#include "content/models/Frame.h"
#include "content/models/Skin.h"

namespace tussle {

struct Skeleton;

/// A shell or a detail at one level of detail, on its way into the model's mesh.
struct Submesh {
  struct Point {
    Vec3 position{0};
    Vec3 normal{0};
    /// sRGB, tinted and shaded.
    Vec3 colour{1};
    /// The palette entry that gives the finish.
    int paint = 0;
    Skin skin;
  };

  std::vector<Point> points;
  std::vector<std::uint32_t> indices;
  float facet = 0;
  /// How much of the shade in the model's hollows it takes, 0..1.
  float occlusion = 1;

  /// Takes the submesh from `frame` into model space, first adding its image in the frame's x if `mirrored`.
  void place(const Frame& frame, bool mirrored, const Skeleton& skeleton);
};

}  // namespace tussle
