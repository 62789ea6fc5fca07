/*
 * Rasterises icons from signed distances to their outlines. `Raster` takes the layers in order,
 * and every sample gathers a colour and the distance to the combined shape. `overInk` then uses
 * those distances to lay the edge and drop behind the colours. The named icons live in one table
 * shared by the whole program, which `setTable` replaces.
 */
#include "engine/ui/paint/Icons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"

namespace tussle {
namespace {

constexpr float kFarAway = 1000;
/// How far the drop falls, in widths of the edge.
constexpr float kDrop = 0.7f;

Icons::Table allIcons;

/// Negative inside.
float distanceTo(const Icon::Layer& layer, Vec2 point) {
  // Squared like the gaps compared with it, so one root at the end is enough.
  float nearest = kFarAway * kFarAway;
  bool inside = false;
  for (const std::vector<Vec2>& path : layer.paths) {
    bool insidePath = false;
    // A filled path also gets the piece from its last point back to its first. A line starts at
    // its second point and stays open.
    for (std::size_t i = layer.filled ? 0 : 1; i < path.size(); ++i) {
      const Vec2 from = i > 0 ? path[i - 1] : path.back();
      const Vec2 along = path[i] - from;
      const Vec2 offset = point - from;
      // The gap to the nearest place on the piece. The tiny lower limit avoids a division by zero
      // when two points coincide.
      const Vec2 gap = offset - along * clamp01(dot(offset, along) / std::max(dot(along, along), 1e-9f));
      nearest = std::min(nearest, dot(gap, gap));
      // Flips for each piece that a ray to the right crosses. The first test rules out level
      // pieces, so `along.y` is not zero. Paths are then joined, so one inside another makes no
      // hole: that takes a layer that cuts.
      if ((from.y > point.y) != (path[i].y > point.y) && offset.x < along.x * offset.y / along.y) insidePath ^= true;
    }
    inside |= insidePath && layer.filled;
  }
  return (inside ? -1 : 1) * std::sqrt(nearest) - layer.radius;
}

Rect boundsOf(const Icon::Layer& layer) {
  // Starts inside out, so that the first point sets both corners.
  Rect bounds{Vec2(kFarAway), Vec2(-kFarAway)};
  for (const std::vector<Vec2>& path : layer.paths) {
    for (const Vec2& point : path) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds.inset(-layer.radius);
}

/// One pixel of an icon in the making.
struct Sample {
  /// Multiplied by its alpha.
  Vec4 color{0};
  /// To the shape of all layers so far, in units.
  float distance = kFarAway;
};

class Raster {
public:
  Raster(const Icon& icon, float pixelsPerUnit)
      : edge_(icon.edge),
        scale_(pixelsPerUnit),
        size_(glm::ceil((icon.size + 2 * Icon::kBorder) * pixelsPerUnit)),
        samples_(size_.x * size_.y) {}

  void add(const Icon::Layer& layer) {
    const Rect bounds = boundsOf(layer);
    // Beyond the edge and one more pixel, the layer can change neither colour nor ink.
    const Rect reach = bounds.inset(-edge_ - 1 / scale_);
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        // From the pixel's centre to units, with the border taken off: at 2 pixels per unit, pixel
        // 5 lies at 5.5 / 2 - 2.5 = 0.25.
        const Vec2 point = (Vec2(x, y) + 0.5f) / scale_ - Icon::kBorder;
        if (!reach.contains(point)) continue;
        const Color color = blend(layer.top, layer.bottom, clamp01((point.y - bounds.min.y) / bounds.height()));
        cover(samples_[y * size_.x + x], distanceTo(layer, point), color, layer.cuts);
      }
    }
  }

  Image overInk() const {
    const int drop = roundToInt(edge_ * kDrop * scale_);
    const Vec3 ink(theme::kInk.r, theme::kInk.g, theme::kInk.b);
    Image image(size_.x, size_.y);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      const Vec4& color = samples_[i].color;
      // The same column, `drop` rows up, but no higher than the top row: with rows of 10 and a
      // drop of 2, sample 13 looks at sample 3.
      const std::size_t above = i - std::min<std::size_t>(i / size_.x, drop) * size_.x;
      const float inkShare = coverage(std::min(samples_[i].distance, samples_[above].distance) - edge_) * (1 - color.a);
      const float alpha = color.a + inkShare;
      // Divides the alpha back out of the colour. Where nothing is painted it stores ink, which
      // avoids dividing by zero.
      const glm::u8vec4 bytes(Vec4(alpha > 0 ? (Vec3(color) + ink * inkShare) / alpha : ink, alpha) * 255.f + 0.5f);
      image.pixels[i] = {bytes.r, bytes.g, bytes.b, bytes.a};
    }
    return image;
  }

private:
  float coverage(float distance) const { return clamp01(0.5f - distance * scale_); }

  void cover(Sample& sample, float distance, const Color& color, bool cuts) const {
    // A cut also moves the outline, so holes get a dark edge too.
    sample.distance = cuts ? std::max(sample.distance, -distance) : std::min(sample.distance, distance);
    const Vec4 paint = cuts ? Vec4(0) : Vec4(color.r, color.g, color.b, 1);
    sample.color = glm::mix(sample.color, paint, coverage(distance) * color.a);
  }

  float edge_;
  float scale_;
  glm::ivec2 size_;
  std::vector<Sample> samples_;
};

}  // namespace

Image rasterise(const Icon& icon, float pixelsPerUnit) {
  Raster raster(icon, pixelsPerUnit);
  for (const Icon::Layer& layer : icon.layers) raster.add(layer);
  return raster.overInk();
}

Image iconPicture(std::string_view name, int pixels) {
  const Icon& icon = Icons::get(name);
  // The scale counts the border, so a 24 unit icon at 58 pixels gets 2 per unit. The raster rounds
  // its size up, hence the crop to the exact height.
  const Image picture = rasterise(icon, pixels / (icon.size.y + 2 * Icon::kBorder));
  return picture.cropped(0, 0, picture.width * pixels / picture.height, pixels);
}

void Icons::setTable(Table table) {
  allIcons = std::move(table);
}

const Icons::Table& Icons::table() {
  return allIcons;
}

const Icon& Icons::get(std::string_view name) {
  // Static, because a reference to it is returned.
  static const Icon empty;
  const auto found = allIcons.find(name);
  if (found != allIcons.end()) return found->second;
  logFault("there is no icon \"{}\"", name);
  return empty;
}

}  // namespace tussle
