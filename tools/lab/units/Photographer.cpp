/*
 * Points a scene's camera at a box and draws the picture, and measures the box that a unit's
 * renderers fill.
 */
#include "lab/units/Photographer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace tussle::lab {

void aimCamera(Scene& scene, const Bounds& subject, const Viewpoint& viewpoint, float aspect) {
  Camera& camera = Camera::main() ? *Camera::main() : scene.createObject("Camera").add<Camera>();
  camera.fieldOfView = viewpoint.fieldOfView;
  camera.frame(subject, fromEuler({viewpoint.pitch, viewpoint.yaw, 0}) * kForward, aspect);
}

Image photograph(Scene& scene, const Bounds& subject, const Viewpoint& viewpoint, int width, int height) {
  // The casts keep the fraction: 299 by 229 is about 1.31, where integer division would give 1.
  aimCamera(scene, subject, viewpoint, static_cast<float>(width) / static_cast<float>(height));
  return drawPicture(scene, {.width = width, .height = height});
}

Bounds skinBounds(const Object& root) {
  Bounds bounds;
  for (const SkinnedRenderer* skin : root.findAllInChildren<SkinnedRenderer>()) bounds.include(skin->measureBounds());
  // A rigid mesh counts only when the skins gave no bounds, so gear on a skinned unit does not
  // widen the box.
  if (const auto* rigid = root.findInChildren<MeshRenderer>(); rigid && bounds.empty()) bounds = rigid->measureBounds();
  return bounds;
}

}  // namespace tussle::lab
