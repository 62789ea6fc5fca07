#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tussle {

/// 32 bytes, read by the graphics card as they stand. Unless it says otherwise, a byte runs from 0 (none) to 255 (all).
struct Vertex {
  Vec3 position{0};
  std::array<std::int8_t, 3> normal{0, 127, 0};
  /// How far the normal is blended towards its triangle's own, 0 to 127. All smooth looks like rubber.
  std::int8_t facet = 0;
  /// sRGB.
  std::array<std::uint8_t, 3> color{255, 255, 255};
  /// How much of the sky it sees: 255 in the open, less in a crease.
  std::uint8_t openness = 255;
  std::array<std::uint8_t, 3> bones{};
  /// Light of its own: at 64 the colour shows in the dark as it does by day, and 255 blazes.
  std::uint8_t glow = 0;
  /// Only their proportions count. The heaviest goes first.
  std::array<std::uint8_t, 3> weights{255, 0, 0};
  /// How far the wind moves it: a metre at 255, in a wind of strength 1. Skinned meshes do not sway.
  std::uint8_t sway = 0;
  std::uint8_t gloss = 0;
  std::uint8_t metal = 0;
  /// How much the material's team colour multiplies the colour.
  std::uint8_t team = 0;
  /// On terrain: the bare patches begin where this passes 127.
  std::uint8_t patch = 0;

  void setNormal(const Vec3& unitNormal);
  Vec3 unitNormal() const;
  void setColor(const Color& rgb);
};
static_assert(sizeof(Vertex) == 32);

/// From 0..1, clamped.
constexpr std::uint8_t toByte(float share) {
  return static_cast<std::uint8_t>(clamp01(share) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

/// Triangles. The side that shows of (a, b, c) is the one that cross(b - a, c - a) points out of.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// What a renderer draws. It never changes, and all that show it share it.
struct Model {
  /// One to three levels of detail, the finest first.
  std::vector<Mesh> levels;
  Bounds bounds;
  /// The middle of what each bone carries, by which a skinned model is culled.
  std::vector<Vec3> boneCenters;
};

using ModelPtr = std::shared_ptr<const Model>;

ModelPtr makeModel(std::vector<Mesh> levels);
ModelPtr makeModel(Mesh only);

}  // namespace tussle
