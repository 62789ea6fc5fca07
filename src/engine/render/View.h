#pragma once

#include <array>

#include "engine/core/Math.h"

namespace tussle {

class Camera;

struct Sphere {
  Vec3 center{0};
  float radius = 0;
};

/// The space that a projection shows.
class Frustum {
public:
  explicit Frustum(const Mat4& viewProjection);

  bool touches(const Sphere& sphere) const;

private:
  std::array<Vec4, 6> planes_;
};

/// What a camera sees in one picture.
struct View {
  View(const Camera& camera, glm::ivec2 pictureSize);

  /// How many pixels high a metre is at `point`.
  float pixelsPerMetre(const Vec3& point) const;

  Pose eye;
  Vec2 halfExtent;
  float heightInPixels;
  Mat4 viewProjection;
  Frustum frustum;
};

/// The box that the sun's shadow map covers.
struct ShadowView {
  /// Covers the ground ahead of a camera that is `height` above it, or only `casters` when they take less room.
  ShadowView(const View& view, float height, const Sphere& casters, const Vec3& toSun, int mapSize);

  /// In metres.
  float texelSize;
  Mat4 viewProjection;
};

}  // namespace tussle
