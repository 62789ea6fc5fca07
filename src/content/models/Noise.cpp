/*
 * Makes repeatable noise from integer hashing alone: both noises floor a point to its cell and
 * hash the lattice points around it, with no table or seed.
 */
#include "content/models/Noise.h"

#include <algorithm>
#include <cstdint>

namespace tussle {

float latticeHash(int x, int y, int z) {
  // Unsigned arithmetic wraps, so negative coordinates are fine. The added constant keeps the
  // origin from hashing to 0.
  auto bits = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
              static_cast<std::uint32_t>(z) * 2246822519U + 12345U;
  bits = (bits ^ (bits >> 13)) * 1274126177U;
  bits = (bits ^ (bits >> 16)) * 2654435761U;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

float valueNoise(Vec3 point) {
  const glm::ivec3 cell(glm::floor(point));
  const Vec3 blend = glm::smoothstep(0.f, 1.f, glm::fract(point));
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 weight = glm::mix(1.f - blend, blend, Vec3(offset));
    sum += latticeHash(cell.x + offset.x, cell.y + offset.y, cell.z + offset.z) * weight.x * weight.y * weight.z;
  }
  return sum * 2 - 1;
}

Vec2 cellDistances(Vec3 point) {
  constexpr float kJitter = 0.7f;
  const glm::ivec3 home(glm::floor(point));
  Vec2 nearest(3);
  for (int neighbour = 0; neighbour < 27; ++neighbour) {
    const glm::ivec3 c = home + glm::ivec3(neighbour % 3, neighbour / 3 % 3, neighbour / 9) - 1;
    const Vec3 jitter(latticeHash(c.x, c.y, c.z), latticeHash(c.y, c.z, c.x + 7), latticeHash(c.z + 3, c.x, c.y));
    // Jitter moves a point at most 0.35 from the centre of its cell along each axis.
    const float distance = glm::distance(point, Vec3(c) + 0.5f + (jitter - 0.5f) * kJitter);
    // With (0.5, 0.9) so far, a distance of 0.4 gives (0.4, 0.5) and one of 0.7 gives (0.5, 0.7).
    nearest = {std::min(nearest.x, distance), std::min(nearest.y, std::max(nearest.x, distance))};
  }
  return nearest;
}

}  // namespace tussle
