/*
 * Keeps a drag as a push of length 1 at most, adds the held keys to it whenever the axes are read,
 * and draws the knob where the sum points.
 */
#include "engine/ui/widgets/Joystick.h"

#include "engine/ui/input/Input.h"
#include "engine/ui/paint/Skin.h"

namespace tussle {
namespace {

float eitherHeld(InputKey letter, InputKey arrow) {
  return Input::isHeld(letter) || Input::isHeld(arrow);
}

Vec2 atMostOne(Vec2 push) {
  // Dividing by at least 1 leaves short pushes as they are: (0.3, 0.4) stays, while (1, 1) becomes
  // about (0.71, 0.71).
  return push / std::max(1.f, length(push));
}

}  // namespace

Joystick::Joystick() {
  pointerRole = PointerRole::Handle;
  size(150, 150);
}

Vec2 Joystick::axes() const {
  if (!isRunning()) return Vec2(0);
  // The keys count only while the stick is in front; a drag counts either way.
  if (!isInFront()) return atMostOne(push_);
  const Vec2 keys(eitherHeld(InputKey::D, InputKey::Right) - eitherHeld(InputKey::A, InputKey::Left),
                  eitherHeld(InputKey::W, InputKey::Up) - eitherHeld(InputKey::S, InputKey::Down));
  return atMostOne(push_ + keys);
}

void Joystick::onDrag(const PointerEvent& event) {
  // The push has y upwards and the screen has it downwards, hence the flip here and again in
  // `paint`.
  push_ = atMostOne((event.point - rect().centre()) * Vec2(1, -1) / reach());
}

void Joystick::paint(Painter& painter) {
  const float diameter = rect().width();
  painter.fill(rect(), diameter / 2, theme::kInk.withAlpha(0.42f));
  painter.ring(rect(), diameter / 2, 3, theme::kPaper.withAlpha(0.45f));
  const std::pair<const char*, Vec2> arrows[] = {
      {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
  for (const auto& [arrow, direction] : arrows) {
    const Rect place = Rect::around(rect().centre() + direction * diameter * 0.37f, Vec2(diameter * 0.13f));
    painter.icon(arrow, place, theme::kPaper.withAlpha(0.7f));
  }
  skin::paintKnob(painter, rect().centre() + axes() * Vec2(1, -1) * reach(), diameter * 0.44f);
}

}  // namespace tussle
