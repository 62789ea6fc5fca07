/*
 * Maps between window pixels and the world through the slopes that `halfExtent` gives one metre
 * ahead. Both point conversions read the shared `screen` size, while `frame` works from the aspect
 * it is given. A restart puts the default size back.
 */
#include "engine/render/Camera.h"

#include "engine/core/ProcessState.h"
#include "engine/render/Mesh.h"

namespace tussle {
namespace {

constexpr Vec2 kDefaultScreenSize{1280, 720};
constexpr float kLeastDepth = 1e-4f;

Vec2 screen = kDefaultScreenSize;
const OnRestart forgetScreen([] { screen = kDefaultScreenSize; });

}  // namespace

Vec2 screenSize() {
  return screen;
}

void setScreenSize(const Vec2& pixels) {
  // At least 1, so that the aspect never divides by zero.
  screen = glm::max(pixels, Vec2(1));
}

Vec2 Camera::halfExtent(float aspect) const {
  return Vec2(aspect, 1) * std::tan(fieldOfView * kDegreesToRadians / 2);
}

Ray Camera::screenPointToRay(const Vec2& point) const {
  const Vec2 slope = (point / screen * 2.f - 1.f) * halfExtent(screen.x / screen.y);
  return {position(), object().toWorldDirection(normalized(Vec3(slope, 1)))};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const Vec3 local = object().toLocalDirection(world - position());
  // A point level with the camera would divide by zero; the returned z keeps the true depth.
  const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  return {(Vec2(local) / depth / halfExtent(screen.x / screen.y) + 1.f) / 2.f * screen, local.z};
}

void Camera::frame(const Bounds& bounds, const Vec3& direction, float aspect) {
  const Quat rotation = lookRotation(direction);
  const Vec2 extent = halfExtent(aspect);
  float distance = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 local = glm::conjugate(rotation) * (signs * bounds.size() / 2.f);
    // A corner fits once `|x| / extent.x` is no more than `distance + z`, and likewise for y. A 2
    // m cube seen square on at 50 degrees needs 1 / 0.466 + 1 = 3.14 m.
    distance = std::max({distance, std::abs(local.x) / extent.x - local.z, std::abs(local.y) / extent.y - local.z});
  }
  object().setPose({bounds.center() - rotation * kForward * distance, rotation});
}

}  // namespace tussle
