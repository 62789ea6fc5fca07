#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/Math.h"

// Screen positions are window pixels from the bottom left corner, y up, as the camera takes them.
namespace tussle {

enum class InputKey {
  /// The left mouse button, or the first finger.
  Primary,
  /// The right mouse button.
  Secondary,
  W,
  A,
  S,
  D,
  /// Beside W, where the hand already is: rise and sink.
  E,
  Q,
  /// These two go by the letter printed on the key, as shortcuts do.
  Y,
  Z,
  Space,
  PageUp,
  PageDown,
  Up,
  Down,
  Left,
  Right,
  /// Either of the two.
  Control,
  Shift,
  Alt,
  Enter,
  Escape,
  Backspace,
  Delete,
  Home,
  End,
  /// The last: the table of keys ends with it.
  F11,
};

enum class TouchPhase { Began, Held, Ended };

/// A finger, or the mouse while its left button is down. It is listed for the last time in the frame it ends in.
struct Touch {
  int id = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
  bool beganOverInterface = false;
};

struct PointerInput {
  static constexpr int kMouse = -1;
  enum class Action { Down, Move, Up };

  Action action = Action::Move;
  Vec2 position{0};
  int id = kMouse;
};
struct KeyInput {
  InputKey key = InputKey::Escape;
  bool down = true;
};
/// Positive is away from the player.
struct WheelInput {
  float notches = 0;
};
struct TextInput {
  std::string text;
  /// What an input method shows before the player has settled on it.
  bool provisional = false;
};
using InputEvent = std::variant<PointerInput, KeyInput, WheelInput, TextInput>;

/// What the player does in this frame. The window or a test posts events, and the scene's canvas takes them in just
/// before the components' `update`.
class Input {
public:
  static std::span<const Touch> touches();
  /// The first touch, else the mouse.
  static Vec2 pointerPosition();
  /// Whether a panel or a control lies under the pointer, or its press began on one. Surfaces don't count.
  static bool isPointerOverInterface();
  static float wheel();

  /// Keys that go to a text field don't show here.
  static bool wasPressed(InputKey key);
  static bool isHeld(InputKey key);
  static bool wasReleased(InputKey key);

  static void post(InputEvent event);

private:
  friend class PointerRouter;

  /// Applies the posted events and answers them. A second change of one button waits for the next frame, so that
  /// the shortest tap is still seen as a press and then a release.
  static std::span<const InputEvent> beginFrame(bool typing);
  static void markOverInterface(int touchId);
  static void setPointerOverInterface(bool over);
  /// The key's press has been answered by the interface: `wasPressed` no longer tells of it this frame.
  static void takePress(InputKey key);
};

}  // namespace tussle
