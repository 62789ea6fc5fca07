#pragma once

#include "engine/ui/input/PointerHandler.h"

namespace tussle {

class CapsuleMover;
class Joystick;
class SandboxMainScript;

/// Metres into the world that a tap or a click reaches.
inline constexpr float kPointerReach = 1000;

/// From the main camera through a point of the screen.
Ray rayThrough(const Vec2& screenPoint);

/// Turns the camera by drags on the battlefield, and tells a tap from a drag.
class CamRotationTouch final : public PointerHandler {
public:
  /// The camera rig.
  Ref<Object> kamera;
  /// Set while a drag is another tool's: it is measured, but turns nothing.
  bool isHeld = false;

  /// Pixels travelled since the last press.
  float dragDistance() const { return distance_; }
  bool isTap() const;

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

private:
  void rotateCamera(const Vec2& direction);

  float distance_ = 0;
  Vec2 prevPos_{0};
  int pointer_ = 0;
};

/// Flies the camera rig by the joystick, the wheel and the keys that rise and sink, in real time, unless the map locks
/// panning.
class PanningJoyStick final : public Component {
public:
  Ref<CapsuleMover> charCont;
  Ref<SandboxMainScript> mainScript;
  /// Empty in a scene without screens.
  Ref<Joystick> joystick;

private:
  void update() override;
};

}  // namespace tussle
