/*
 * Works out how strongly something applies at a place, from 0 to 1. An area measures how far the
 * place lies outside its edge, noise may shift that, and a smooth step turns it into a weight; a
 * region multiplies the weights of its areas.
 */
#include "content/landscapes/Area.h"

#include "content/models/Noise.h"

namespace tussle {
namespace {

float distanceToPath(const Vec2& place, const std::vector<Vec2>& points) {
  float nearest = distance(place, points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = points[i] - points[i - 1];
    const float share = clamp01(dot(place - points[i - 1], along) / std::max(dot(along, along), 1e-6f));
    nearest = std::min(nearest, distance(place, points[i - 1] + along * share));
  }
  return nearest;
}

float twoOctaves(const Vec2& place, float size, int seed) {
  return landNoise(place, size, seed) * 0.75f + landNoise(place, size / 2.7f, seed + 100) * 0.35f;
}

/// Negative inside.
float distanceOutside(const Area& area, const Vec2& place, float height) {
  switch (area.kind) {
    case Area::Kind::Path: return distanceToPath(place, area.points) - area.size.x;
    case Area::Kind::Box: {
      const Vec2 beyond = glm::abs(place - area.points.front()) - area.size;
      // Past a corner the first term is the straight distance to it. Inside, that term is 0 and
      // the second is minus the distance to the nearest side.
      return length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    }
    case Area::Kind::Blotches:
      // Half of `soft` centres the fade on the wanted share: for a share of 0.5 the weight is one
      // half where the noise is 0.
      return 0.5f + twoOctaves(place, area.size.x, area.seed) * 0.8f - area.size.y + area.soft / 2;
    case Area::Kind::Above: return area.size.x - height;
  }
  return 0;
}

}  // namespace

float landNoise(const Vec2& place, float size, int seed) {
  // Turned, so that the noise's own grid does not line up with the ground's.
  const Vec2 turned(place.x * 0.8f + place.y * 0.6f, place.y * 0.8f - place.x * 0.6f);
  return valueNoise({turned.x / size + 500.3f, seed * 3.f, turned.y / size + 500.7f});
}

float Area::weight(const Vec2& place, float height) const {
  const float stray = rough.x == 0 ? 0 : twoOctaves(place, rough.y, seed) * rough.x;
  // The fade lies wholly outside the edge: with `soft` 2 and no stray, the weight is 1 at 0 m, one
  // half at 1 m and 0 at 2 m. `soft` must be above 0.
  return 1 - glm::smoothstep(0.f, soft, distanceOutside(*this, place, height) + stray);
}

float Region::weight(const Vec2& place, float height) const {
  float product = 1;
  // An empty list leaves 1, which means everywhere. Once the product is 0, no more noise is worked
  // out.
  for (const Area& area : inside) product *= product > 0 ? area.weight(place, height) : 0;
  for (const Area& area : outside) product *= product > 0 ? 1 - area.weight(place, height) : 0;
  return product;
}

}  // namespace tussle
