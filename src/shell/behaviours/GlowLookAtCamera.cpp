/*
 * Every frame, `lookRef` goes to the camera's place, and the glow turns towards it.
 */
#include "shell/behaviours/GlowLookAtCamera.h"

#include "engine/render/Camera.h"

namespace tussle {

void GlowLookAtCamera::update() {
  constexpr float kRoll = -90;
  const Camera* camera = Camera::main();
  if (!camera) return;
  lookRef->setPosition(camera->position());
  // Dropping the height in local space keeps the glow from tilting out of the parent's horizontal
  // plane.
  lookRef->setLocalPosition(horizontal(lookRef->localPosition()));

  const float side = lookRef->localPosition().x;
  if (side == 0) return glow->setLocalEulerAngles({0, 0, kRoll});
  glow->lookAt(lookRef->position());
  if (side > 0) glow->setLocalEulerAngles(Vec3(Vec2(glow->localEulerAngles()), kRoll));
}

}  // namespace tussle
