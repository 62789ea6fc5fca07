#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneDirector.h"
#include "engine/ui/Ui.h"
#include "engine/ui/input/Input.h"
#include "support/TestSupport.h"

namespace tussle {

/// The windows that every screen must fit, in pixels: the smallest that the game supports, 4:3, 16:9 under and at
/// the canvas's least size, 21:9, and a phone's display held upright, which leaves the narrowest canvas of all.
inline constexpr std::array<glm::ivec2, 6> kLayoutWindows{
    {{800, 600}, {1024, 768}, {1176, 664}, {1280, 720}, {2560, 1080}, {720, 1280}}};

/// "800x600", to name a test or a picture.
std::string nameOfWindow(glm::ivec2 size);

/// Plays the current scene as a player would: by pointer and key events alone, and only on what can be seen.
///
/// A name is an object's name, or several from the outside in, not necessarily next to each other: "saveAs/ok".
/// It must fit exactly one shown widget; if not, or if that widget is covered, the test ends with the reason.
/// Positions are those of `Input` and the camera: window pixels from the bottom left corner.
class UiDriver {
public:
  static constexpr float kFrame = 0.02f;
  static constexpr int kFinger = 7;

  /// Both load the texts and icons.
  explicit UiDriver(Scene& scene);
  explicit UiDriver(SceneDirector& director);

  /// What presses and drags: `kFinger`, or `PointerInput::kMouse`.
  int pointer = kFinger;

  void runFrames(int count = 1);
  void wait(float realSeconds) { runFrames(roundToInt(realSeconds / kFrame)); }
  /// False if it did not come true in time.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float realSeconds);
  void setWindowSize(int width, int height);
  void setWindowSize(glm::ivec2 size) { setWindowSize(size.x, size.y); }

  bool isShown(std::string_view name) const { return !matches(name).empty(); }
  template <class T = Widget>
  T& find(std::string_view name) const {
    return only(name).object().get<T>();
  }
  /// What all the labels shown in it say, joined by spaces; of a field, what it holds.
  std::string textOf(std::string_view name) const;
  /// The middle of the widget, once the lists around it have been scrolled there by the wheel.
  Vec2 reach(std::string_view name);

  void press(std::string_view name) { tap(reach(name)); }
  void tap(Vec2 position);
  void drag(Vec2 from, Vec2 to, int frames = 6);
  void hover(std::string_view name);
  void rightClick(Vec2 position);
  void pressKey(InputKey key);
  /// Holds them down together for a frame, as Ctrl+Z is pressed.
  void pressKeys(std::initializer_list<InputKey> keys);
  void holdKey(InputKey key, float realSeconds);
  /// Replaces what the field holds, and ends the edit with Enter.
  void type(std::string_view field, const std::string& text);
  /// Opens a drop-down and presses one of its options.
  void choose(std::string_view dropDown, int option);
  /// Taps a slider at that share of its length.
  void slide(std::string_view slider, float share);

  /// Posts one event of `pointer`, and runs a frame.
  void point(PointerInput::Action action, Vec2 position);

  /// Cut text, controls too small for a thumb, and whatever sticks out of its parent or lies over another control:
  /// `EXPECT_THAT(ui.layoutFaults(), IsEmpty())`.
  std::vector<std::string> layoutFaults();
  /// Waits 0.2 s for transitions to end. Where TUSSLE_SHOTS names a folder, saves the frame there as `name`.png.
  void screenshot(const std::string& name);

private:
  std::vector<Widget*> matches(std::string_view name) const;
  Widget& only(std::string_view name) const;

  std::function<void(float)> runFrame_;
};

}  // namespace tussle
