/*
 * Turns drags into rotation of the camera, and the joystick, wheel and keys into flight of its
 * rig. A press starts a new measurement, which each drag of the same pointer extends, so that
 * `isTap` can still be asked after the release. Flight is worked out afresh in each update and
 * passed to the mover as one step.
 */
#include "sandbox/camera/CameraControls.h"

#include <algorithm>

#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/widgets/Joystick.h"
#include "sandbox/SandboxMainScript.h"
#include "shell/settings/GameSettings.h"

namespace tussle {
namespace {

constexpr float kLongestTap = 10;  // Pixels.
constexpr float kDegreesPerPixel = 0.1f;
constexpr float kSteepestPitch = 85;
constexpr float kPanningSpeed = 10;  // Metres a second.
constexpr float kMetresPerNotch = 2;

/// Up by E or Page Up, down by Q or Page Down.
float heldRise() {
  const auto held = [](InputKey key, InputKey other) { return Input::isHeld(key) || Input::isHeld(other); };
  // Opposite keys held together cancel out to 0.
  return float(held(InputKey::E, InputKey::PageUp)) - float(held(InputKey::Q, InputKey::PageDown));
}

}  // namespace

Ray rayThrough(const Vec2& screenPoint) {
  return Camera::main()->screenPointToRay(screenPoint);
}

bool CamRotationTouch::isTap() const {
  return distance_ < kLongestTap;
}

void CamRotationTouch::onPointerDown(const PointerEvent& event) {
  pointer_ = event.id;
  prevPos_ = event.position;
  distance_ = 0;
}

void CamRotationTouch::onDrag(const PointerEvent& event) {
  // The latest press owns the drag, so movements of another finger neither turn the camera nor
  // count as distance.
  if (event.id != pointer_) return;
  const Vec2 direction = event.position - std::exchange(prevPos_, event.position);
  // This adds up the path, not the offset from the start: 6 pixels out and 6 back make 12, which
  // is no longer a tap.
  distance_ += length(direction);
  if (!isHeld) rotateCamera(direction);
}

void CamRotationTouch::rotateCamera(const Vec2& direction) {
  const Vec2 turn = direction * GameSettings::getCameraRotateSpeed() * kDegreesPerPixel;
  const Vec3 angles = kamera->eulerAngles();
  // Euler angles may come back as 350 for a pitch of -10; `angleDifference` makes them signed,
  // without which the clamp would jump to the wrong limit.
  const float pitch = std::clamp(angleDifference(0, angles.x) - turn.y, -kSteepestPitch, kSteepestPitch);
  kamera->setEulerAngles({pitch, angles.y + turn.x, 0});
}

void PanningJoyStick::update() {
  if (!joystick || !mainScript->getCameraPanningEnabledFlag()) return;
  const float step = kPanningSpeed * realDeltaTime();
  Vec2 way = joystick->axes() * step;
  // A notch is a single event, so unlike the joystick it is not multiplied by the frame's time.
  if (!Input::isPointerOverInterface()) way.y += Input::wheel() * kMetresPerNotch;
  const float rise = joystick->isInFront() ? heldRise() * step : 0;
  if (way == Vec2(0) && rise == 0) return;
  const Object& rig = charCont->object();
  // Forward and sideways follow the rig's own axes, but rising follows the world's up.
  charCont->move((rig.forward() * way.y + rig.right() * way.x + kUp * rise) * GameSettings::getCameraPanningSpeed());
}

}  // namespace tussle
