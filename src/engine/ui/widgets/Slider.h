#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// An on/off switch.
class Toggle final : public ValueControl<Toggle, bool> {
public:
  Toggle();

  bool isOn() const { return value(); }
  void onPointerDown(const PointerEvent&) override;
  Vec2 targetSize() const override;

private:
  void arrangeContent(const Rect& area) override;
  void paint(Painter& painter) override;

  /// Where the knob is, from 0 for off to 1 for on.
  float knob_ = 0;
};

/// Runs from left to right, or upwards when its place is taller than wide.
class Slider final : public ValueControl<Slider, float> {
public:
  Slider(float min, float max);

  /// Its value is then a multiple of this.
  Slider& step(float size) { return set(step_, size); }
  /// The knob's centre at that share of the range.
  Vec2 knobAt(float share) const;

  void onPointerDown(const PointerEvent& event) override { onDrag(event); }
  void onDrag(const PointerEvent& event) override;
  Vec2 targetSize() const override;

private:
  float accept(float value) override;
  void paint(Painter& painter) override;

  float min_;
  float max_;
  float step_ = 0;
};

}  // namespace tussle
