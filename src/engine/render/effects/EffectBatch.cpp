/*
 * Turns the sprites that effects ask for into quads and an index list for one draw call. `gather`
 * sets the view and surroundings first, because every drawing method reads them, and then lets the
 * effects call back. Decals write their indices at once, while other quads only note their
 * distance and get their indices after sorting. Hence decals come first, and the order within
 * `quads_` does not matter.
 */
#include "engine/render/effects/EffectBatch.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Land.h"
#include "engine/render/effects/SpriteSheet.h"

namespace tussle {
namespace {

/// A decal this near the terrain lies on it; one further off is on a block or a bridge.
constexpr float kDrapeReach = 1;
constexpr float kDecalLift = 0.04f;
constexpr float kDrapeCellSize = 1.2f;
constexpr int kMostDrapeCells = 8;

}  // namespace

void EffectBatch::gather(const Scene& scene, const View& view, const Surroundings& surroundings) {
  view_ = &view;
  surroundings_ = surroundings;
  quads_.clear();
  indices_.clear();
  depths_.clear();
  forEachPrefetched(Effect::shownIn(scene), [this](const Effect& effect) { effect.draw(*this); });
  // Far to near, as blending needs. Being stable, the sort keeps quads at equal distance in the
  // order they were added.
  std::ranges::stable_sort(depths_, std::greater(), &Depth::distance);
  for (const Depth& depth : depths_) appendTriangles(depth.quad);
}

void EffectBatch::appendTriangles(std::size_t quad) {
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
    indices_.push_back(static_cast<std::uint32_t>(4 * quad) + corner);
}

// Shine lowers the alpha but not the colour. Opaque ink with shine 0.25 gets alpha 0.75, so a
// quarter of the background stays under its full colour; at shine 1 it only adds. Ink that shines
// is not dimmed by daylight.
Pixel EffectBatch::premultiplied(const Ink& ink) const {
  const Color color = ink.shine > 0 ? ink.color : ink.color * surroundings_.daylight;
  return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
          toByte(color.a * (1 - ink.shine))};
}

// The sphere round the quad is centred between two opposite corners. Quads shrunk to a point are
// dropped along with those out of view.
void EffectBatch::add(const Quad& corners) {
  const Vec3 center = (corners[0].position + corners[2].position) / 2.f;
  const float radius = std::max(distance(center, corners[0].position), distance(center, corners[1].position));
  if (radius > 0 && view_->frustum.touches({center, radius})) {
    depths_.push_back({distance(center, view_->eye.position), static_cast<std::uint32_t>(quads_.size())});
    quads_.push_back(corners);
  }
}

void EffectBatch::quad(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& halfRight,
                       const Vec3& halfUp) {
  const Pixel color = premultiplied(ink);
  const auto corner = [&](float x, float y) {
    return Corner{center + halfRight * x + halfUp * y, spriteUv(shape, {x, y}), color};
  };
  add({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void EffectBatch::billboard(SpriteShape shape, const Ink& ink, const Vec3& center, float size, float degrees) {
  // Brought nearer and shrunk to match, as the near side of a ball would be, so that the ground cuts less off it.
  const Vec3 sight = center - view_->eye.position;
  // At 10 m a sprite of size 2 gets 0.9: it moves 1 m nearer and shrinks to 1.8, so it looks as
  // big as before. Closer than its own size the share stays at 0.5, the value the formula reaches
  // there, so it neither jumps nor passes behind the eye.
  const float share = length(sight) > size ? 1 - size / 2 / length(sight) : 0.5f;
  const float radians = degrees * kDegreesToRadians;
  const Vec2 half = Vec2(std::cos(radians), std::sin(radians)) * (size * share / 2);
  quad(shape, ink, view_->eye.position + sight * share, view_->eye.rotation * Vec3(half, 0),
       view_->eye.rotation * Vec3(-half.y, half.x, 0));
}

void EffectBatch::streak(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& along, float size) {
  const Vec3 sight = normalized(center - view_->eye.position);
  const Vec3 side = normalized(cross(along, sight));
  // `along` is zero or points straight along the line of sight, which leaves no sideways
  // direction.
  if (side == Vec3(0)) return billboard(shape, ink, center, size);
  const Vec3 seenAlong = cross(sight, side);
  // Only the part of `along` seen across the view adds length: size 0.1 with 0.3 seen gives a
  // strip 0.1 wide and 0.4 long.
  quad(shape, ink, center, side * size / 2.f, seenAlong * (size + std::abs(dot(along, seenAlong))) / 2.f);
}

// Each point's edge is square to the line between its neighbours, and the quads on both sides
// compute the same edge, so the strip has no gaps. Fewer than two points draw nothing. Every quad
// is sorted on its own.
void EffectBatch::ribbon(SpriteShape shape, std::span<const RibbonPoint> points) {
  const auto edge = [&](std::size_t i, float side) {
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const Vec3 across = normalized(cross(along, points[i].position - view_->eye.position));
    return Corner{points[i].position + across * (side * points[i].width / 2), spriteUv(shape, {side, 0}),
                  premultiplied(points[i].ink)};
  };
  for (std::size_t i = 1; i < points.size(); ++i) add({edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
}

void EffectBatch::decal(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& halfAcross) {
  const float size = 2 * length(halfAcross);
  // The full width serves as the radius, which exceeds the 0.71 widths from centre to corner and
  // leaves room for draping.
  if (ink.color.a <= 0 || !view_->frustum.touches({center, size})) return;
  const Terrain* terrain = surroundings_.terrain;
  const bool draped = terrain && std::abs(terrain->heightAt({center.x, center.z}) - center.y) < kDrapeReach;
  // A draped decal is split so that it can follow the ground: 3 m across gives 3 by 3 cells. From
  // about 8.4 m on the count stays at 8 and the cells grow instead.
  const int cells = draped ? std::clamp(static_cast<int>(size / kDrapeCellSize) + 1, 1, kMostDrapeCells) : 1;

  const Pixel color = premultiplied(ink);
  const auto corner = [&](int column, int row) {
    const Vec2 place = Vec2(column, row) * (2.f / cells) - 1.f;
    Vec3 position = center + halfAcross * place.x + cross(halfAcross, kUp) * place.y;
    // Each corner takes its own ground height, and the lift keeps the decal from sinking into the
    // surface. Without draping it stays level at the given height.
    if (draped) position.y = terrain->heightAt({position.x, position.z}) + kDecalLift;
    return Corner{position, spriteUv(shape, place), color};
  };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // The size before the push is the index that the new quad will get.
      appendTriangles(quads_.size());
      quads_.push_back(
          {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row)});
    }
  }
}

}  // namespace tussle
