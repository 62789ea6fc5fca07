/*
 * Casts one ray straight down at the ground layers and gives its length.
 */
#include "units/framework/core/Ground.h"

#include "engine/physics/Physics.h"

namespace tussle {

std::optional<float> dropToGround(const Vec3& from, float reach) {
  const auto hit = raycast({from, kDown}, reach, kGroundLayers);
  return hit ? std::optional(hit->distance) : std::nullopt;
}

}  // namespace tussle
