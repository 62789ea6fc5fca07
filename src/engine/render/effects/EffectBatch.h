#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Image.h"
#include "engine/render/View.h"
#include "engine/render/effects/Effect.h"

namespace tussle {

class Terrain;

struct RibbonPoint {
  Vec3 position;
  float width;
  Ink ink;
};

/// Collects the quads of all effects in one picture, so that they take one draw call. It drops what is out of view.
class EffectBatch {
public:
  struct Corner {
    Vec3 position;
    /// In the sprite sheet.
    Vec2 uv;
    /// Premultiplied, so that a low alpha adds light.
    Pixel color;
  };
  /// What effects take from the scene around them.
  struct Surroundings {
    /// Multiplies paint; white by day.
    Color daylight;
    /// In metres a second.
    Vec3 wind{0};
    const Terrain* terrain = nullptr;
  };

  using Quad = std::array<Corner, 4>;

  /// Starts anew, and has the scene's effects draw themselves.
  void gather(const Scene& scene, const View& view, const Surroundings& surroundings);
  std::span<const Quad> quads() const { return quads_; }
  /// Triangles of the quads' corners: the decals in the order given, and then the rest from far to near.
  std::span<const std::uint32_t> indices() const { return indices_; }

  // For the effects, while they draw.

  const View& view() const { return *view_; }
  const Vec3& wind() const { return surroundings_.wind; }

  void quad(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& halfRight, const Vec3& halfUp);
  /// A square that faces the camera, turned by `degrees`.
  void billboard(SpriteShape shape, const Ink& ink, const Vec3& center, float size, float degrees = 0);
  /// A billboard drawn out by `along`.
  void streak(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& along, float size);
  /// A strip through the points that turns its face to the camera.
  void ribbon(SpriteShape shape, std::span<const RibbonPoint> points);
  /// A level square, under all other effects.
  void decal(SpriteShape shape, const Ink& ink, const Vec3& center, const Vec3& halfAcross);

private:
  struct Depth {
    float distance;
    std::uint32_t quad;
  };

  Pixel premultiplied(const Ink& ink) const;
  void add(const Quad& corners);
  void appendTriangles(std::size_t quad);

  const View* view_ = nullptr;
  Surroundings surroundings_;
  // Megabytes in a big battle, which the system would take back and hand out again for every picture.
  std::vector<Quad> quads_;
  std::vector<std::uint32_t> indices_;
  std::vector<Depth> depths_;
};

}  // namespace tussle
