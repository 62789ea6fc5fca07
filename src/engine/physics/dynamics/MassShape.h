#pragma once

#include "engine/physics/dynamics/Body.h"

namespace tussle::physics {

/// How a body's mass is spread, in the body's axes.
struct MassShape {
  Vec3 center;
  Mat3 inertiaPerKg;
};

/// Fills the body's solid convex fixtures evenly. A body without any counts as a ball one metre across.
MassShape massShapeOf(const Body& body);

}  // namespace tussle::physics
