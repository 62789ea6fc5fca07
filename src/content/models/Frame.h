#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// Multiplies a point into its mirror image.
inline constexpr Vec3 kMirror{-1, 1, 1};

/// The local axes that a piece of a model is written in.
struct Frame {
  Vec3 origin{0};
  Quat rotation{1, 0, 0, 0};
  float scale = 1;
  /// Whether what stands in the frame is repeated on the model's other side.
  bool both = false;

  Vec3 toModel(Vec3 point) const { return origin + rotation * (point * scale); }
  Vec3 toLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - origin) / scale; }
  /// Whether mirroring in this frame's x leads to the other side of the model, and so to the twin bones.
  bool centred() const { return origin.x == 0 && rotation.y == 0 && rotation.z == 0; }
};

}  // namespace tussle
