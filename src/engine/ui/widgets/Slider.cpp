/*
 * Two controls that draw a knob on a track: a switch that flips on a press and eases its knob
 * across, and a slider that turns the pointer's place into a value between its limits.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Skin.h"

namespace tussle {
namespace {

// As large as a thumb, so that one can aim at the knob.
constexpr Vec2 kSwitchSize{2 * theme::kTouchSize, theme::kTouchSize};
constexpr float kKnobSize = theme::kTouchSize;
constexpr float kTrackWidth = 18;

}  // namespace

Toggle::Toggle() {
  pointerRole = PointerRole::Control;
  size(kSwitchSize.x, theme::kTouchSize);
}

void Toggle::onPointerDown(const PointerEvent&) {
  canvas().playClick();
  setValue(!isOn());
}

Vec2 Toggle::targetSize() const {
  return glm::min(rect().size(), kSwitchSize);
}

void Toggle::arrangeContent(const Rect&) {
  ease(knob_, isOn());
  // While the widget is still entering, the knob jumps to its place, so the first value does not
  // show as a slide.
  if (entrance() < 1) knob_ = isOn();
}

void Toggle::paint(Painter& painter) {
  const Rect track = Rect::around(rect().centre(), kSwitchSize);
  skin::paintTrack(painter, track, 0, Tone::Green);
  {
    const Painter::Scope scope(painter);
    // The full track is faded in over the empty one as the knob travels; the scope keeps the fade
    // from the knob drawn below.
    painter.fade(knob_);
    skin::paintTrack(painter, track, 1, Tone::Green);
  }
  const float travel = kSwitchSize.x - kSwitchSize.y;
  skin::paintKnob(painter, track.centre() + Vec2((knob_ - 0.5f) * travel, 0), kSwitchSize.y);
}

Slider::Slider(float min, float max) : min_(min), max_(max) {
  pointerRole = PointerRole::Handle;
  layout.minSize = {180, theme::kTouchSize};
}

float Slider::accept(float value) {
  // Steps count from zero, not from `min_`: with a step of 0.5, 1.3 becomes 1.5. The limits are
  // applied last, so they win over the step.
  return glm::clamp(step_ > 0 ? std::round(value / step_) * step_ : value, min_, max_);
}

Vec2 Slider::knobAt(float share) const {
  const Vec2 size = rect().size();
  // The travel is negative in a tall place, because y grows downwards and share 1 belongs at the
  // top. A square place counts as horizontal.
  const Vec2 travel = size.y > size.x ? Vec2(0, kKnobSize - size.y) : Vec2(size.x - kKnobSize, 0);
  return rect().centre() + travel * (share - 0.5f);
}

Vec2 Slider::targetSize() const {
  return glm::min(rect().size(), Vec2(kKnobSize));
}

void Slider::onDrag(const PointerEvent& event) {
  const Vec2 travel = knobAt(1) - knobAt(0);
  // Projecting the pointer onto the travel gives the share, so straying sideways changes nothing,
  // and one formula serves both directions. A share outside 0 to 1 gives a value that `accept`
  // clamps.
  setValue(glm::mix(min_, max_, dot(event.point - knobAt(0), travel) / dot(travel, travel)));
}

void Slider::paint(Painter& painter) {
  const float share = (value() - min_) / (max_ - min_);
  // Upwards, the knob's end point has the smaller y, so the corners are sorted before the line is
  // widened to the track.
  const Rect line{glm::min(knobAt(0), knobAt(1)), glm::max(knobAt(0), knobAt(1))};
  skin::paintTrack(painter, line.inset(-kTrackWidth / 2), share, Tone::Blue);
  skin::paintKnob(painter, knobAt(share), kKnobSize);
}

}  // namespace tussle
