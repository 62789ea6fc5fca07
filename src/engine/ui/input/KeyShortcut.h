#pragma once

#include <vector>

#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerHandler.h"

namespace tussle {

/// A key, and whether Control and Shift must be held with it (or must not be).
struct KeyChord {
  InputKey key = InputKey::Escape;
  bool control = false;
  bool shift = false;

  bool wasPressed() const;
};

/// Presses the button on its object, as a tap would, when one of its chords is pressed, while the button can be seen
/// and used and no pop-up or menu lies over it. Keys that go to a text field press nothing.
class KeyShortcut final : public Component {
public:
  explicit KeyShortcut(std::vector<KeyChord> chords) : chords_(std::move(chords)) {}

private:
  void update() override;

  std::vector<KeyChord> chords_;
};

}  // namespace tussle
