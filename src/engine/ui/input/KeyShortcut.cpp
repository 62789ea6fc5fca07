/*
 * Polls its chords on every update and sends the first that matches to the canvas's router.
 */
#include "engine/ui/input/KeyShortcut.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace tussle {

bool KeyChord::wasPressed() const {
  // Compares for equality, so a plain chord stays quiet while Control or Shift is held.
  return Input::wasPressed(key) && Input::isHeld(InputKey::Control) == control &&
         Input::isHeld(InputKey::Shift) == shift;
}

void KeyShortcut::update() {
  auto* widget = object().find<Widget>();
  if (!widget || !widget->isInteractive() || !widget->isInFront()) return;
  const auto chord = std::ranges::find_if(chords_, &KeyChord::wasPressed);
  if (chord != chords_.end()) widget->canvas().router().pressByKey(chord->key, *widget);
}

}  // namespace tussle
