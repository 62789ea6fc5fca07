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

/// A picture that just holds `subject`, taken with the scene's camera, or with a new one where it has none.
Image photograph(Scene& scene, const Bounds& subject, const Viewpoint& viewpoint, int width, int height);

/// The box round what is drawn of a unit's own body.
Bounds skinBounds(const Object& root);

}  // namespace tussle::lab
