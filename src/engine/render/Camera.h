#pragma once

#include "engine/render/Visual.h"

namespace tussle {

struct Bounds;

/// The window's size in pixels, which the platform keeps up to date; 1280 by 720 where there is no window.
Vec2 screenSize();
void setScreenSize(const Vec2& pixels);

/// Looks along its object's z. Screen points are window pixels from the bottom left corner, y up.
class Camera final : public Visual<Camera> {
public:
  /// From the bottom of the picture to its top, in degrees.
  float fieldOfView = 50;
  float nearClip = 0.3f;
  float farClip = 1500;

  /// The camera of the current scene, or null.
  static Camera* main() { return oneIn(Scene::current()); }

  Ray screenPointToRay(const Vec2& point) const;
  /// z is the distance in front of the camera, and negative behind it.
  Vec3 worldToScreenPoint(const Vec3& world) const;
  /// Moves the object along `direction` until `bounds` just fits a picture of that width over height, and faces it.
  void frame(const Bounds& bounds, const Vec3& direction, float aspect = 1);

  /// Half the width and height that a picture of that aspect shows, one metre ahead.
  Vec2 halfExtent(float aspect) const;
};

}  // namespace tussle
