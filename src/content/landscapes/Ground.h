#pragma once

#include "content/landscapes/LandscapeRecipe.h"
#include "engine/physics/CollisionGeometry.h"

namespace tussle {

/// A landscape's surface: a solid square grid in the middle, drawn exactly as it collides, and rings of ever larger
/// triangles from there to the horizon.
class Ground {
public:
  /// From the middle to the edge of the solid part, and between its points, in metres.
  static constexpr float kReach = 100;
  static constexpr float kSpacing = 2.5f;

  explicit Ground(const LandscapeRecipe& recipe);

  const std::shared_ptr<const HeightField>& solidPart() const { return solid_; }
  /// Anywhere, as it is drawn.
  HeightField::Surface surfaceAt(const Vec2& place) const;
  /// Darkens the ground round something that stands on it. It stands in for shadows beyond their reach.
  void shade(const Vec2& place, float radius);

  std::vector<Terrain::Tile> tiles() const;
  /// Null without a lake.
  ModelPtr waterSurface() const;

private:
  using Loop = std::vector<std::uint32_t>;

  void addGrid();
  void addRings();
  std::uint32_t addVertex(const Vec2& place);
  void join(const Loop& inner, const Loop& outer);
  void finishVertices();
  Triangle triangle(std::size_t firstIndex) const;

  const LandscapeRecipe& recipe_;
  Mesh mesh_;
  std::size_t firstRingIndex_ = 0;
  std::shared_ptr<const HeightField> solid_;
};

}  // namespace tussle
