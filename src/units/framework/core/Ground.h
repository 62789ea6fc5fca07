#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace tussle {

/// Metres straight down to what a unit can stand on (land and building blocks); empty when that is beyond `reach`.
std::optional<float> dropToGround(const Vec3& from, float reach);

}  // namespace tussle
