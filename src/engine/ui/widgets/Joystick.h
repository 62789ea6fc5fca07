#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// An on-screen stick. W, A, S, D and the arrow keys push it too.
class Joystick final : public Chained<Joystick> {
public:
  Joystick();

  /// Right and up are positive; the length is at most 1, and 0 while the stick is hidden.
  Vec2 axes() const;
  float horizontal() const { return axes().x; }
  float vertical() const { return axes().y; }

  void onPointerDown(const PointerEvent& event) override { onDrag(event); }
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent&) override { push_ = Vec2(0); }

private:
  void onDisable() override { push_ = Vec2(0); }
  void paint(Painter& painter) override;
  /// Points from the centre to full tilt.
  float reach() const { return rect().width() * 0.3f; }

  Vec2 push_{0};
};

}  // namespace tussle
