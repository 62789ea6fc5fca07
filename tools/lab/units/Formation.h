#pragma once

#include <array>
#include <string>

#include "sandbox/maps/SandBoxMap.h"

namespace tussle::lab {

/// A map of two blocks that face each other across the origin, team 1 on the side of -z. An army reads "8x1,18x4":
/// index x count, front rank first. Throws when one is wrong or names no unit.
SandBoxMap drawUp(const std::array<std::string, 2>& armies, float scale = 1, float healthMultiplier = 1);

}  // namespace tussle::lab
