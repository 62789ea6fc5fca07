#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace tussle {

/// How a pose copier turns a reference bone's local rotation into its joint's target: it picks three of the bone's
/// quaternion components or Euler angles, each with a sign. The default hands over the inverse, which makes the body
/// take the bone's own rotation.
struct CopyRule {
  enum class Form : std::uint8_t { Quaternion, Euler };

  Form form = Form::Quaternion;
  /// The axis that each of x, y and z is read from; every axis once.
  std::array<std::uint8_t, 3> sources{0, 1, 2};
  Vec3 signs{-1};

  Quat target(const Quat& reference) const;
  /// The reference rotation that makes the body turn by `wanted`.
  Quat referenceFor(const Quat& wanted) const;
};

}  // namespace tussle
