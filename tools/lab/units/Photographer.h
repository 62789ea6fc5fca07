#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Image.h"
#include "engine/scene/Scene.h"

namespace tussle::lab {

/// Where a picture is taken from, in degrees: a yaw of 0 looks along z, and a positive pitch looks down.
struct Viewpoint {
  float yaw = -90;
  float pitch = 8;
  float fieldOfView = 24;
};

/// Has the scene's camera, or a new one where it has none, just hold `subject` in a picture of that width over height.
void aimCamera(Scene& scene, const Bounds& subject, const Viewpoint& viewpoint, float aspect);
/// The same, and takes the picture.
Image photograph(Scene& scene, const Bounds& subject, const Viewpoint& viewpoint, int width, int height);

/// The box round what is drawn of a unit's own body.
Bounds skinBounds(const Object& root);

}  // namespace tussle::lab
