/*
 * Stores ground triangles and boxes and hands out those whose footprint overlaps a rectangle. The
 * ground is sorted into tiles once, when it is set, while boxes come and go singly and are scanned
 * in full by each query. Tests compare bounding rectangles in x and z, so a result may hold shapes
 * that only come near the area, at any height.
 */
#include "engine/navigation/NavGeometry.h"

#include <algorithm>

namespace tussle {
namespace {

/// Nothing farther from the origin is navigable, which bounds the number of tiles.
constexpr float kWorldReach = 1500;

// Two triangles a face, by the corner numbers of Box: the first six indices are the face on the
// negative z side, where bit 2 is clear.
constexpr int kBoxTriangles[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};

// Rounds down, so x = -1 lies in column -1, not 0. Clamping puts far points in the outermost
// tiles, -63 and 62.
glm::ivec2 tileAt(const Vec2& point) {
  return glm::floor(glm::clamp(point, -kWorldReach, kWorldReach) / kTileSize);
}

}  // namespace

GroundRect GroundRect::around(std::span<const Vec3> points) {
  // Needs at least one point, as the first starts both corners.
  GroundRect result{{points[0].x, points[0].z}, {points[0].x, points[0].z}};
  for (const Vec3& point : points) {
    result.min = glm::min(result.min, {point.x, point.z});
    result.max = glm::max(result.max, {point.x, point.z});
  }
  return result;
}

GroundRect GroundRect::of(TileKey tile) {
  const Vec2 corner = Vec2(tile.first, tile.second) * kTileSize;
  return {corner, corner + kTileSize};
}

bool GroundRect::overlaps(const GroundRect& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

std::vector<TileKey> GroundRect::tiles() const {
  const glm::ivec2 first = tileAt(min);
  const glm::ivec2 last = tileAt(max);
  std::vector<TileKey> result;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) result.emplace_back(column, row);
  }
  return result;
}

void NavGeometry::setGround(std::vector<Vec3> triangles) {
  ground_ = std::move(triangles);
  groundByTile_.clear();
  for (std::size_t first = 0; first + 3 <= ground_.size(); first += 3) {
    for (const TileKey& tile : GroundRect::around({&ground_[first], 3}).tiles()) groundByTile_[tile].push_back(first);
  }
}

int NavGeometry::addBox(const Pose& centre, const Vec3& size) {
  Box& box = boxes_[nextBoxId_];
  // The bits give 0 or 1 on each axis, shifted to -0.5 or 0.5: corner 5 of a box sized (2, 4, 6)
  // is (1, -2, 3) before the pose.
  for (int i = 0; i < 8; ++i) box[i] = centre * ((Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size);
  return nextBoxId_++;
}

std::vector<NavGeometry::Box> NavGeometry::boxesIn(const GroundRect& area) const {
  std::vector<Box> result;
  for (const auto& [id, box] : boxes_) {
    if (GroundRect::around(box).overlaps(area)) result.push_back(box);
  }
  return result;
}

std::vector<Vec3> NavGeometry::trianglesIn(const GroundRect& area) const {
  std::vector<std::size_t> firsts;
  for (const TileKey& tile : area.tiles()) {
    const auto bin = groundByTile_.find(tile);
    if (bin == groundByTile_.end()) continue;
    std::ranges::copy_if(bin->second, std::back_inserter(firsts), [&](std::size_t first) {
      return GroundRect::around({&ground_[first], 3}).overlaps(area);
    });
  }
  // A triangle is listed in every tile that its rectangle touches, so it can turn up several
  // times. Sorting puts the repeats side by side, as unique() needs.
  std::ranges::sort(firsts);
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());

  std::vector<Vec3> corners;
  for (const std::size_t first : firsts) corners.insert(corners.end(), &ground_[first], &ground_[first] + 3);
  for (const Box& box : boxesIn(area)) {
    for (const int corner : kBoxTriangles) corners.push_back(box[corner]);
  }
  return corners;
}

}  // namespace tussle
