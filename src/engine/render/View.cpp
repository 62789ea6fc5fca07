#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace tussle {
namespace {

/// The shadow map's half width, in metres, on the ground and for each metre above it.
constexpr float kShadowRadius = 20;
constexpr float kShadowRadiusPerHeight = 2.2f;
constexpr float kLargestShadowRadius = 170;
/// The map changes size only in steps of this factor, because its edges crawl whenever it does.
constexpr float kShadowRadiusStep = 1.2f;
/// How far towards the sun, beyond the map's half width, a cliff or a flyer still casts its shadow.
constexpr float kShadowDepthMargin = 70;

Sphere shadowedRegion(const View& view, float height) {
  const float radius = std::min(kShadowRadius + kShadowRadiusPerHeight * std::max(height, 0.f), kLargestShadowRadius);
  const Vec3 ahead = horizontal(view.eye.rotation * kForward);
  return {view.eye.position + kDown * height + ahead * radius * 0.8f, radius};
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    planes_[i] = plane / length(Vec3(plane));
  }
}

bool Frustum::touches(const Sphere& sphere) const {
  return std::ranges::all_of(planes_,
                             [&](const Vec4& plane) { return dot(plane, Vec4(sphere.center, 1)) >= -sphere.radius; });
}

View::View(const Camera& camera, glm::ivec2 pictureSize)
    : eye(camera.object().drawPose()),
      halfExtent(camera.halfExtent(static_cast<float>(pictureSize.x) / pictureSize.y)),
      heightInPixels(pictureSize.y),
      viewProjection(glm::perspectiveLH_NO(camera.fieldOfView * kDegreesToRadians, halfExtent.x / halfExtent.y,
                                           camera.nearClip, camera.farClip) *
                     eye.inverse().matrix()),
      frustum(viewProjection) {}

float View::pixelsPerMetre(const Vec3& point) const {
  return heightInPixels / (2 * halfExtent.y * std::max(distance(point, eye.position), 0.01f));
}

ShadowView::ShadowView(const View& view, float height, const Sphere& casters, const Vec3& toSun, int mapSize) {
  Sphere region = shadowedRegion(view, height);
  // The margin keeps the casters clear of the rim, where shadows fade out.
  const Sphere snug{casters.center, std::max(casters.radius * 1.15f, 0.5f)};
  if (snug.radius < region.radius) region = snug;
  const float radius = std::pow(kShadowRadiusStep, std::ceil(std::log(region.radius) / std::log(kShadowRadiusStep)));
  texelSize = 2 * radius / mapSize;

  // Moving by whole texels keeps the edges still while the camera pans.
  const Quat toLight = glm::conjugate(lookRotation(-toSun));
  const Vec3 center = glm::round(toLight * region.center / texelSize) * texelSize;
  const float depth = radius + kShadowDepthMargin;
  viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) * Pose{-center, toLight}.matrix();
}

}  // namespace tussle
