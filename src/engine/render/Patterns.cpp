/*
 * Paints tiling pictures from the distance to, or the value of, the nearest of many scattered
 * points. Each grid of points wraps round, and `paint` asks a shading function for red and green
 * at every pixel. Several grids of different fineness are mixed in one picture.
 */
#include "engine/render/Patterns.h"

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

namespace tussle {
namespace {

constexpr int kCellsSize = 1024;
constexpr int kBillowsSize = 512;

/// One random point in each square of a grid that wraps round.
class ScatteredPoints {
public:
  // Inside the search loop `distance` holds the square, which saves a root for each candidate; the
  // root is taken once on return.
  struct Nearest {
    /// In squares.
    float distance;
    /// The point's own, in 0..1.
    float value;
  };

  explicit ScatteredPoints(int across) : across_(across) {
    Random random(across);
    for (int i = 0; i < across * across; ++i) {
      points_.push_back({random.range(0, 1), random.range(0, 1), random.range(0, 1)});
    }
  }

  /// `place` runs from 0 to 1 across the grid.
  Nearest nearest(const Vec2& place) const {
    const Vec2 here = place * static_cast<float>(across_);
    // The point in the place's own square is at most the root of 2 away, so its square of 2 or
    // less always replaces this 9.
    Nearest best{9, 0};
    for (int y = static_cast<int>(here.y) - 1; y <= static_cast<int>(here.y) + 1; ++y) {
      for (int x = static_cast<int>(here.x) - 1; x <= static_cast<int>(here.x) + 1; ++x) {
        const Vec3& point = points_[wrapped(y) * across_ + wrapped(x)];
        // Uses the unwrapped x and y, so that a point beyond the seam counts as near. With 5
        // squares and here.x = 0.2, column -1 reads column 4, and its point at 0.9 lies at -0.1,
        // only 0.3 away.
        const Vec2 offset = Vec2(x, y) + Vec2(point) - here;
        if (dot(offset, offset) < best.distance) best = {dot(offset, offset), point.z};
      }
    }
    return {std::sqrt(best.distance), best.value};
  }

private:
  // Corrects one lap at most, which is enough for the neighbours of a place from 0 up to but not
  // including 1.
  int wrapped(int index) const { return index < 0 ? index + across_ : index >= across_ ? index - across_ : index; }

  int across_;
  std::vector<Vec3> points_;
};

template <class Shade>
Image paint(int size, Shade shade) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Vec2 value = shade(Vec2(x, y) / static_cast<float>(size));
      image.at(x, y) = {toByte(value.x), toByte(value.y), 0, 255};
    }
  }
  return image;
}

}  // namespace

Image paintCells() {
  const ScatteredPoints small(64);
  const ScatteredPoints large(19);
  return paint(kCellsSize, [&](const Vec2& place) {
    const float fine = small.nearest(place).value;
    const float coarse = large.nearest(place).value;
    // The fraction of seven times the value gives green a pattern of its own: cells of 0.5 and 0.6
    // get 0.5 and 0.2.
    return Vec2(fine * 0.7f + coarse * 0.3f, glm::fract(fine * 7) * 0.5f + coarse * 0.5f);
  });
}

Image paintBillows() {
  const std::array octaves{ScatteredPoints(5), ScatteredPoints(13), ScatteredPoints(31)};
  return paint(kBillowsSize, [&](const Vec2& place) {
    Vec3 heaps;
    for (int i = 0; i < 3; ++i) heaps[i] = 1 - octaves[i].nearest(place).distance;
    // The weights add up to 1, so red peaks at 0.93 where a point of every octave coincides.
    return Vec2(dot(heaps, Vec3(0.62f, 0.27f, 0.11f)) - 0.07f, 0);
  });
}

}  // namespace tussle
