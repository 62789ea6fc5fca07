#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

/// The side of a navigation tile, in metres.
inline constexpr float kTileSize = 24;
/// A tile's column and row.
using TileKey = std::pair<int, int>;

/// A rectangle on the ground, in x and z.
struct GroundRect {
  Vec2 min{0};
  Vec2 max{0};

  static GroundRect around(std::span<const Vec3> points);
  static GroundRect of(TileKey tile);
  GroundRect grown(float margin) const { return {min - margin, max + margin}; }
  bool overlaps(const GroundRect& other) const;
  /// Those within the navigable world.
  std::vector<TileKey> tiles() const;
};

/// What navigation meshes are built from: the ground and the boxes on it.
class NavGeometry {
public:
  /// Corner i lies on the positive x, y and z side as bit 0, 1 and 2 of i is set.
  using Box = std::array<Vec3, 8>;

  void setGround(std::vector<Vec3> triangles);
  int addBox(const Pose& centre, const Vec3& size);
  void removeBox(int id) { boxes_.erase(id); }
  GroundRect boxFootprint(int id) const { return GroundRect::around(boxes_.at(id)); }

  std::vector<Box> boxesIn(const GroundRect& area) const;
  /// Of the ground and the boxes, three corners each.
  std::vector<Vec3> trianglesIn(const GroundRect& area) const;

private:
  std::vector<Vec3> ground_;
  /// The first corner of each triangle that touches the tile.
  std::map<TileKey, std::vector<std::size_t>> groundByTile_;
  std::map<int, Box> boxes_;
  int nextBoxId_ = 0;
};

}  // namespace tussle
