/*
 * Evaluates a recipe at one place: heightAt folds the shapings into a ground height, and colour
 * folds the colourings into a vertex's colour and bare patch. Both start from a default and walk
 * their list in order, passing the result so far on to the next entry, so reordering a list
 * changes the landscape. The noise helpers above them are pure functions of place, size and seed.
 */
#include "content/landscapes/LandscapeRecipe.h"

namespace tussle {
namespace {

using Shaping = LandscapeRecipe::Shaping;

// Crests run where the broad noise crosses zero, since 1 - 1.1 * |noise| is greatest there. The
// two finer layers use shifted seeds so that their bumps do not line up with the broad ones.
float peaks(const Vec2& place, float size, int seed) {
  return 1 - 1.1f * std::abs(landNoise(place, size, seed)) + 0.3f * landNoise(place, size / 2.9f, seed + 100) +
         0.1f * landNoise(place, size / 7.5f, seed + 200);
}

/// Winding crests with a long back and a short face.
float dunes(const Vec2& place, float size, int seed) {
  // The share of a wave spent rising. At phase 0.34 the rise is 0.5, and the curve below gives
  // 0.25 * 1.5 = 0.375 before the noise factor.
  constexpr float kBack = 0.68f;
  const float phase = glm::fract(dot(place, Vec2(0.8f, 0.6f)) / size + 0.55f * landNoise(place, size * 1.3f, seed));
  const float rise = phase < kBack ? phase / kBack : (1 - phase) / (1 - kBack);
  return rise * rise * (2 - rise) * (0.7f + 0.4f * landNoise(place, size * 1.7f, seed + 100));
}

// The middle of a step is steep and its ends are flat. With a step of 2, a height of 4.4 gives 4,
// 5 stays 5 and 5.6 gives 6.
float terraced(float height, float step) {
  return (std::floor(height / step) + glm::smoothstep(0.3f, 0.7f, glm::fract(height / step))) * step;
}

float shaped(const Shaping& shaping, const Vec2& place, float height) {
  switch (shaping.kind) {
    case Shaping::Kind::Raise: return height + shaping.height;
    case Shaping::Kind::Level: return shaping.height;
    case Shaping::Kind::Hills: return height + shaping.height * landNoise(place, shaping.size, shaping.seed);
    case Shaping::Kind::Peaks: return height + shaping.height * peaks(place, shaping.size, shaping.seed);
    case Shaping::Kind::Dunes: return height + shaping.height * dunes(place, shaping.size, shaping.seed);
    case Shaping::Kind::Terraces: return terraced(height, shaping.height);
  }
  return height;
}

}  // namespace

float LandscapeRecipe::heightAt(const Vec2& place) const {
  float height = 0;
  for (const Shaping& shaping : shapings) {
    // The region is asked with the height built so far, so a shaping can depend on what earlier
    // ones raised.
    const float weight = shaping.region.weight(place, height);
    if (weight > 0) height = std::lerp(height, shaped(shaping, place, height), weight);
  }
  return height;
}

void LandscapeRecipe::colour(Vertex& vertex) const {
  Color color;
  float patch = 0;
  for (const Colouring& colouring : colourings) {
    const float weight = colouring.region.weight({vertex.position.x, vertex.position.z}, vertex.position.y);
    if (colouring.color) {
      color = blend(color, *colouring.color, weight * colouring.amount);
    } else {
      patch = clamp01(patch + weight * colouring.amount);
    }
  }
  vertex.setColor(color);
  vertex.patch = toByte(patch);
}

}  // namespace tussle
