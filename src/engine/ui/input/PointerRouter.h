#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerHandler.h"

namespace tussle {

class Canvas;
class ScrollList;
class TextField;
class Widget;

/// Hands a frame's input to the widgets: pointers to what lies under them, typing to the field in focus.
class PointerRouter {
public:
  explicit PointerRouter(Canvas& canvas) : canvas_(canvas) {}

  void routeFrame();

  /// Null when the player is not typing.
  TextField* focus() const;
  /// Presses it as a tap on its middle would, for the key that stands for it; other readers of the key no longer
  /// hear of that press.
  void pressByKey(InputKey key, Widget& widget);
  /// The field that loses the focus ends its edit.
  void setFocus(TextField* field);

private:
  struct Pointer {
    Ref<Widget> hovered;
    Ref<Widget> pressed;
    /// While this is set, `pressed` has not been told: the press may still turn into a scroll.
    Ref<ScrollList> list;
    Vec2 pressPoint{0};
    Vec2 lastPoint{0};
  };

  void route(const PointerInput& input);
  void route(const KeyInput& input);
  void route(const WheelInput& input);
  void route(const TextInput& input);
  bool answerTopPopUp(InputKey key, std::initializer_list<std::string_view> buttonNames);
  void dismissTopPopUp(InputKey key);

  void press(Pointer& pointer, const PointerEvent& event);
  void drag(Pointer& pointer, const PointerEvent& event);
  void release(Pointer& pointer, const PointerEvent& event);
  void hover(Pointer& pointer, Widget* widget, const PointerEvent& event);

  Canvas& canvas_;
  std::map<int, Pointer> pointers_;
  Ref<TextField> focus_;
};

}  // namespace tussle
