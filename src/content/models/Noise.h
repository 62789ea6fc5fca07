#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// A fixed number in 0..1 for each lattice point, so that a model looks the same on every machine.
float latticeHash(int x, int y = 0, int z = 0);

/// Smooth noise in -1..1 with features about one unit across.
float valueNoise(Vec3 point);

/// Distances to the nearest and the second nearest of a scatter of points about one unit apart.
Vec2 cellDistances(Vec3 point);

}  // namespace tussle
