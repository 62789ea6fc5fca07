/*
 * Paints the sprite shapes by formula into a square grid of cells, and finds a shape's points in
 * that picture. Most shapes are a distance that is negative inside, which `inside` turns into a
 * soft-edged opacity; `paint` chooses the formula. `paintSpriteSheet` and `spriteUv` must agree on
 * the cell, the margin and the flip of y, or sprites would show the wrong part of the sheet.
 */
#include "engine/render/effects/SpriteSheet.h"

#include "engine/render/Mesh.h"

namespace tussle {
namespace {

// Across and down alike, so there is room for 16 shapes in a sheet of 512 by 512 texels.
constexpr int kCellsAcross = 4;
constexpr int kCellSize = 128;
/// A shape fills this share of its cell. The margin keeps its neighbours out when it is drawn small.
constexpr float kFill = 0.875f;

struct Texel {
  float opacity;
  float brightness = 1;
};

/// x, y and radius.
using Blob = Vec3;

/// From a distance that is negative inside the shape.
float inside(float distance, float softness = 0.03f) {
  // `softness` is the whole width of the edge: opacity is 1 at half of it inside, 0.5 on the line
  // and 0 at half of it outside.
  return clamp01(0.5f - distance / softness);
}

/// Blobs that run into one another like drops.
float distanceToBlobs(const Vec2& point, std::initializer_list<Blob> blobs, float merge) {
  // A smooth minimum. One blob alone gives its exact distance; where two are equally near, the
  // shape swells by `merge` times ln 2, about 0.035 for a merge of 0.05, and that fills the notch
  // between them.
  float sum = 0;
  for (const Blob& blob : blobs) sum += std::exp((blob.z - distance(point, Vec2(blob))) / merge);
  return -std::log(sum) * merge;
}

float distanceToPuff(const Vec2& point) {
  return distanceToBlobs(point,
                         {{0, 0.05f, 0.6f},
                          {-0.5f, -0.1f, 0.4f},
                          {0.52f, -0.05f, 0.38f},
                          {0.2f, 0.5f, 0.38f},
                          {-0.3f, 0.42f, 0.34f},
                          {0.2f, -0.45f, 0.38f},
                          {-0.22f, -0.48f, 0.32f}},
                         0.03f);
}

Texel paintPuff(const Vec2& point) {
  // The same puff, a little smaller and moved up and to the left. Where the two overlap it is
  // bright, and the lower right falls to 0.76.
  const float sunny = inside(distanceToPuff(point * 1.08f + Vec2(0.1f, -0.24f)), 0.3f);
  return {inside(distanceToPuff(point) + 0.02f, 0.16f), 0.76f + 0.24f * sunny};
}

/// A ragged middle, and drops flung out from it that are smaller the further they flew.
Texel paintSplat(const Vec2& point) {
  constexpr int kDrops = 26;
  constexpr float kGoldenAngle = 2.39996f;
  const float radius = length(point);
  const float angle = std::atan2(point.y, point.x);
  // The fifth power leaves just the narrow peaks of seven waves, and the inner sine spaces them
  // unevenly.
  const float fingers = std::pow(std::max(0.f, std::sin(angle * 7 + 2 * std::sin(angle * 3))), 5.f);
  float edge = radius - 0.3f - 0.06f * std::sin(angle * 2 + 1) - 0.03f * std::sin(angle * 5) - 0.14f * fingers;
  for (int i = 0; i < kDrops; ++i) {
    const float flown = 0.42f + 0.52f * static_cast<float>(i) / kDrops;
    // Steps of the golden angle keep drops from lining up, and the sine roughens them without a
    // random generator, so the splat is the same at every start.
    const float bearing = static_cast<float>(i) * kGoldenAngle + std::sin(static_cast<float>(i * i));
    // The first drop, at 0.42, has a radius of 0.083; the last, at 0.92, has 0.018.
    const float size = (1.25f - flown) * (i % 3 == 0 ? 0.1f : 0.055f);
    edge = std::min(edge, distance(point, flown * Vec2(std::cos(bearing), std::sin(bearing))) - size);
  }
  return {inside(edge) * (0.82f + 0.18f * inside(edge + 0.1f, 0.2f)), 0.9f - 0.22f * inside(edge + 0.16f, 0.25f)};
}

float distanceToPool(const Vec2& point) {
  // Shifts the point by at most 0.03 on each axis, which makes the rim uneven.
  const Vec2 ripple{std::sin(point.y * 9 + 1) + 0.5f * std::sin(point.y * 21),
                    std::sin(point.x * 8) + 0.5f * std::sin(point.x * 19 + 2)};
  return distanceToBlobs(point + ripple * 0.02f,
                         {{0, 0, 0.58f},
                          {0.42f, 0.22f, 0.36f},
                          {-0.44f, 0.18f, 0.33f},
                          {-0.2f, -0.42f, 0.32f},
                          {0.38f, -0.38f, 0.22f},
                          {0.62f, -0.62f, 0.07f},
                          {0, 0.56f, 0.2f},
                          {-0.6f, 0.7f, 0.04f},
                          {-0.78f, -0.42f, 0.05f}},
                         0.05f);
}

/// Thin where it soaks into the ground, dark where it is deep, and with a wet gleam inside one edge.
Texel paintPool(const Vec2& point) {
  const float edge = distanceToPool(point);
  const float deep = inside(edge + 0.2f, 0.4f);
  const float gleam =
      inside(std::abs(edge + 0.09f) - 0.015f, 0.04f) * inside(-distanceToPool(point + Vec2(-0.07f, 0.1f)), 0.06f);
  return {std::max(inside(edge), 0.3f * inside(edge - 0.035f, 0.06f)), glm::mix(0.82f - 0.26f * deep, 1.f, gleam)};
}

Texel paint(SpriteShape shape, const Vec2& point) {
  const float radius = length(point);
  const float angle = std::atan2(point.y, point.x);
  const float glow = std::pow(clamp01(1 - radius), 2.f);
  switch (shape) {
    case SpriteShape::Square: return {1};
    case SpriteShape::Disc: return {inside(radius - 0.9f, 0.15f)};
    case SpriteShape::Glow: return {glow};
    // A solid band from 0.83 to 0.97, with a faint fill inside that thins toward the middle: 0.075
    // at radius 0.5.
    case SpriteShape::Ring: return {inside(radius - 0.97f) * std::max(inside(0.83f - radius), 0.3f * radius * radius)};
    case SpriteShape::Puff: return paintPuff(point);
    case SpriteShape::Flame: return {inside(radius - 0.62f - 0.17f * std::sin(angle * 3 + radius * 4), 0.32f)};
    case SpriteShape::Star:
      // The sine is zero at six angles, where the rays reach 0.95; the glow fills the middle.
      return {std::max(glow, inside(radius - 0.2f - 0.75f * std::pow(1 - std::abs(std::sin(angle * 3)), 2.5f), 0.1f))};
    case SpriteShape::Chip:
      // The largest of four distances to a line is negative only where all four are, which leaves
      // a four-sided chip.
      return {inside(std::max({point.x + point.y * 0.4f, point.y - point.x * 0.5f, -point.x * 1.2f, -point.y * 1.3f}) -
                     0.65f),
              point.x > point.y ? 0.7f : 1};
    case SpriteShape::Splat: return paintSplat(point);
    case SpriteShape::Pool: return paintPool(point);
    case SpriteShape::Scorch:
      return {inside(radius - 0.62f - 0.09f * std::sin(angle * 11) - 0.06f * std::sin(angle * 4), 0.45f)};
    // Depends on x alone, so a ribbon can be drawn out along y without a seam.
    case SpriteShape::Band: return {glm::smoothstep(0.f, 0.85f, 1 - std::abs(point.x))};
  }
  return {0};
}

Vec2 cellOf(SpriteShape shape) {
  const int index = static_cast<int>(shape);
  return {index % kCellsAcross, index / kCellsAcross};
}

}  // namespace

Image paintSpriteSheet() {
  Image sheet(kCellsAcross * kCellSize, kCellsAcross * kCellSize);
  // `Band` has to stay the last shape, since one numbered after it would not be painted.
  for (int index = 0; index <= static_cast<int>(SpriteShape::Band); ++index) {
    const auto shape = static_cast<SpriteShape>(index);
    const glm::ivec2 corner = cellOf(shape) * static_cast<float>(kCellSize);
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) {
        // Takes the texel's centre and turns y upward. Dividing by `kFill` puts the cell's border
        // near 1.14, so -1 to 1 covers 112 of the 128 texels and 8 are left on each side.
        const Vec2 point = ((Vec2(x, y) + 0.5f) * (2.f / kCellSize) - 1.f) * Vec2(1, -1) / kFill;
        const Texel texel = paint(shape, point);
        const std::uint8_t grey = toByte(texel.brightness);
        // Clear texels keep their brightness, so smoothing between texels draws no dark fringe
        // round a shape.
        sheet.at(corner.x + x, corner.y + y) = {grey, grey, grey, toByte(texel.opacity)};
      }
    }
  }
  return sheet;
}

Vec2 spriteUv(SpriteShape shape, const Vec2& point) {
  // A bar is long and thin, which would reach the blurriest copies of the sheet: it takes one texel instead.
  const float fill = shape == SpriteShape::Square ? 0 : kFill;
  // For a shape in column 2 of row 1, the point (1, 1) gives (2.9375, 1.0625) / 4, about (0.73,
  // 0.27).
  return (cellOf(shape) + 0.5f + Vec2(point.x, -point.y) * (fill / 2)) / static_cast<float>(kCellsAcross);
}

}  // namespace tussle
