#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/input/PointerHandler.h"
#include "engine/ui/text/Texts.h"

namespace tussle {

class Button;
class Canvas;
class DropDown;
class Fader;
class IconView;
class Joystick;
class Label;
class Pager;
class Painter;
class Panel;
class Picture;
class PopUp;
class ProgressBar;
class ScrollList;
class Slider;
class TextField;
class Toggle;

enum class PointerRole {
  /// The pointer goes through to what lies behind.
  None,
  /// Takes the pointer for the world behind it, and does not count as interface: the area that turns the camera.
  Surface,
  Solid,
  /// Solid, and meant to be pressed: it must be large enough for a thumb.
  Control,
  /// A control that keeps its drags even inside a scrolling list.
  Handle,
};

/// Above `Inline`, a widget covers the whole screen wherever it hangs. Within a level the last one shown is on top.
enum class Level { Inline, Screen, PopUp, Menu, Cover };

/// The visible side of an object of the interface; an object has at most one. It is shown, hidden and destroyed with
/// its object, whose local position moves it (points, y up) and whose local scale scales its picture.
/// Include "engine/ui/Ui.h" to build screens.
class Widget : public PointerHandler {
public:
  // The vocabulary. Each word adds a child; `name` becomes its object's name, by which tests find it.

  Panel& row(std::string name = {});
  Panel& column(std::string name = {});
  Panel& grid(int columns, std::string name = {});
  Panel& stack(std::string name = {});
  /// A padded column on a backing, which the pointer does not go through.
  Panel& panel(std::string name = {}, Backing backing = Backing::Card);
  /// Takes the room that is left in a row or a column.
  Panel& spacer();
  /// A row that starts with a caption: `body.entry("wind.strength").field("strength")`.
  Panel& entry(const Text& caption);
  /// An invisible area for handlers of taps and drags on the world.
  Panel& surface(std::string name);
  /// Hidden at first. While shown, it takes every press.
  Panel& blocker(std::string name);
  ScrollList& list(std::string name);

  Label& label(const Text& text = {}, const TextStyle& style = theme::kBody);
  /// One of assets/icons.
  IconView& icon(std::string iconName, float size = 32);
  Picture& picture(std::string name = {});
  ProgressBar& progressBar(std::string name);

  Button& button(std::string name, const Text& caption, std::string iconName = {});
  Button& iconButton(std::string name, std::string iconName);
  /// An empty button whose children stand in a column: a picture over a name, say.
  Button& tile(std::string name);
  Toggle& toggle(std::string name);
  Slider& slider(std::string name, float min, float max);
  DropDown& dropDown(std::string name, std::vector<Text> options);
  TextField& field(std::string name);
  /// A text between the buttons "previous" and "next".
  Pager& pager(std::string name);
  Joystick& joystick(std::string name);

  /// Hidden at first.
  PopUp& popUp(std::string name, const Text& title);
  Fader& fader(std::string name);

  /// For a widget of one's own.
  template <class T, class... Args>
  T& child(std::string name, Args&&... args) {
    return object().addChild(std::move(name)).add<T>(std::forward<Args>(args)...);
  }
  /// Adds a behaviour to its object.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return object().add<T>(std::forward<Args>(args)...);
  }

  void show(bool shown = true) { object().setActive(shown); }
  void hide() { show(false); }
  bool isShown() const { return object().isActive(); }

  /// Its place as last laid out.
  const Rect& rect() const { return rect_; }
  /// Null at the top of a level.
  Widget* parent() const;
  /// Those that are shown, without those of higher levels.
  std::vector<Widget*> children() const;
  Canvas& canvas() const;
  /// Whether its level is the one in front, which no pop-up or menu covers.
  bool isInFront() const;

  /// One that is not interactive still stops the pointer, but its handlers hear nothing.
  virtual bool isInteractive() const { return interactive; }
  /// The size of what a finger aims at to use it: of most, all of it; of a slider, its knob.
  virtual Vec2 targetSize() const { return rect().size(); }

  /// The size it would like when it may be at most `maxWidth` wide.
  Vec2 measure(float maxWidth);
  void arrange(const Rect& place);
  void draw(Painter& painter);
  /// The top widget at `point`, here or below, that takes the pointer.
  Widget* widgetAt(Vec2 point);

  Layout layout;
  PointerRole pointerRole = PointerRole::None;
  bool interactive = true;
  /// Also of all that is in it.
  float opacity = 1;

protected:
  virtual Vec2 measureContent(float maxWidth);
  virtual void arrangeContent(const Rect& area);
  /// Before its children. What it does to the painter's state holds for them, and no further.
  virtual void paint(Painter&) {}
  virtual bool clipsChildren() const { return false; }

  void onEnable() override;
  /// Follows `target` at the pace of the theme, in real time.
  static void ease(float& value, float target, float duration = theme::kTransition);
  /// Rises from 0 to 1 just after it is shown.
  float entrance() const { return entrance_; }

  Level level_ = Level::Inline;
  /// Whether it pops into view when shown.
  bool popsIn_ = false;

private:
  friend class Canvas;

  struct Measurement {
    long pass = -1;
    float maxWidth = 0;
    Vec2 size{0};
  };

  std::vector<Widget*> flowingChildren() const;

  Rect rect_;
  Measurement measured_;
  float entrance_ = 0;
};

/// The setters that every widget has. They answer the widget as its own type, so that calls chain.
template <class Self>
class Chained : public Widget {
public:
  Self& named(std::string name) { return set(object().name, std::move(name)); }
  Self& hidden() {
    hide();
    return self();
  }
  Self& poppingIn() { return set(popsIn_, true); }

  Self& width(float points) { return set(layout.size.x, points); }
  Self& height(float points) { return set(layout.size.y, points); }
  Self& size(float width, float height) { return set(layout.size, Vec2(width, height)); }
  Self& minWidth(float points) { return set(layout.minSize.x, points); }
  Self& minHeight(float points) { return set(layout.minSize.y, points); }
  Self& maxWidth(float points) { return set(layout.maxSize.x, points); }
  Self& maxHeight(float points) { return set(layout.maxSize.y, points); }
  Self& grow(float share = 1) { return set(layout.grow, share); }
  /// Keeps the theme's margin from the edges that it touches.
  Self& anchor(Anchor where) {
    const int index = static_cast<int>(where);
    return anchor(where, Vec2(index % 3 != 1, index / 3 != 1) * theme::kMargin);
  }
  Self& anchor(Anchor where, Vec2 margin) {
    layout.anchor = where;
    return set(layout.margin, margin);
  }

  Self& flow(Flow direction) { return set(layout.flow, direction); }
  Self& gap(float points) { return set(layout.gap, points); }
  Self& padding(float points) { return padding(points, points); }
  Self& padding(float sides, float ends) { return set(layout.padding, Insets{{sides, ends}, {sides, ends}}); }
  Self& align(Align across) { return set(layout.align, across); }
  Self& justify(Align along) { return set(layout.justify, along); }

protected:
  Self& self() { return static_cast<Self&>(*this); }
  template <class T>
  Self& set(T& field, T value) {
    field = std::move(value);
    return self();
  }
};

/// A control that holds a value.
template <class Self, class T>
class ValueControl : public Chained<Self> {
public:
  const T& value() const { return value_; }
  /// Tells the listeners, but only of a real change.
  void setValue(T value) {
    const T before = value_;
    setValueSilently(std::move(value));
    if (value_ != before) changed_.call();
  }
  Self& setValueSilently(T value) {
    value_ = accept(std::move(value));
    return this->self();
  }
  Self& onChange(std::function<void()> listener) {
    changed_.add(std::move(listener));
    return this->self();
  }

protected:
  /// The nearest value that the control can hold.
  virtual T accept(T value) { return value; }

private:
  T value_{};
  Listeners changed_;
};

}  // namespace tussle
