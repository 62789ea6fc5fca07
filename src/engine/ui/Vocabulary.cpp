// The words with which a widget adds children, and the theme's defaults for each.
#include "engine/ui/Ui.h"

namespace tussle {
namespace {

/// Widgets that are put together from others do so before they wake.
template <class T, class... Args>
T& assembled(Widget& parent, std::string name, Args&&... args) {
  // Only the name is used in creating the widget; the other arguments go to `assemble`.
  T& widget = parent.child<T>(std::move(name));
  widget.assemble(std::forward<Args>(args)...);
  return widget;
}

}  // namespace

Panel& Widget::stack(std::string name) {
  return child<Panel>(std::move(name));
}

Panel& Widget::row(std::string name) {
  // Replaces the layout's default of Stretch across the flow, which `column` keeps.
  return stack(std::move(name)).flow(Flow::Row).gap(theme::kGap).align(Align::Centre);
}

Panel& Widget::column(std::string name) {
  return stack(std::move(name)).flow(Flow::Column).gap(theme::kGap);
}

Panel& Widget::grid(int columns, std::string name) {
  Panel& grid = stack(std::move(name)).flow(Flow::Grid).gap(theme::kGap);
  grid.layout.columns = columns;
  return grid;
}

Panel& Widget::panel(std::string name, Backing backing) {
  return column(std::move(name)).backing(backing);
}

Panel& Widget::spacer() {
  return stack().grow();
}

Panel& Widget::entry(const Text& caption) {
  // Widens the row's gap from 10 to 20 points, and keeps an entry at least 56 high even if it
  // holds nothing but its caption.
  Panel& line = row().gap(2 * theme::kGap).minHeight(theme::kControlHeight);
  // The caption grows, so what the caller adds to the returned line ends up at its far end.
  line.label(caption).textAlign(Align::Start).grow();
  return line;
}

Panel& Widget::surface(std::string name) {
  Panel& area = stack(std::move(name));
  // Makes `widgetAt` answer this area although it paints no backing; with the default role the
  // pointer would go through it.
  area.pointerRole = PointerRole::Surface;
  return area;
}

Panel& Widget::blocker(std::string name) {
  // At this level `parent()` is null and the parent's `children()` leaves it out, so it takes no
  // room in the flow where it is created.
  Panel& cover = child<Panel>(std::move(name), Level::Cover).hidden();
  cover.pointerRole = PointerRole::Solid;
  return cover;
}

ScrollList& Widget::list(std::string name) {
  return child<ScrollList>(std::move(name));
}

Label& Widget::label(const Text& text, const TextStyle& style) {
  return child<Label>({}, style).setText(text);
}

IconView& Widget::icon(std::string iconName, float size) {
  return child<IconView>({}).setIcon(std::move(iconName)).size(size, size);
}

Picture& Widget::picture(std::string name) {
  return child<Picture>(std::move(name));
}

ProgressBar& Widget::progressBar(std::string name) {
  return assembled<ProgressBar>(*this, std::move(name));
}

Button& Widget::button(std::string name, const Text& caption, std::string iconName) {
  Button& button = child<Button>(std::move(name)).height(theme::kControlHeight).minWidth(120);
  // Added before the caption, because children keep the order in which they are added.
  if (!iconName.empty()) button.icon(std::move(iconName));
  // The caption uses the heading style, not the body style that `label` has by default.
  button.label(caption, theme::kHeading);
  return button;
}

Button& Widget::iconButton(std::string name, std::string iconName) {
  Button& button = child<Button>(std::move(name)).size(theme::kControlHeight, theme::kControlHeight).inset(7);
  // A size of 0 leaves both lengths of the icon to the layout, so that Stretch can fit it to the
  // button rather than to a fixed 32 points.
  button.flow(Flow::Stack).align(Align::Stretch).icon(std::move(iconName), 0);
  return button;
}

Button& Widget::tile(std::string name) {
  // Adds no children of its own; the caller fills the returned button.
  return child<Button>(std::move(name)).tone(Tone::Slate).flow(Flow::Column).align(Align::Stretch).gap(2).inset(6);
}

Toggle& Widget::toggle(std::string name) {
  return child<Toggle>(std::move(name));
}

Slider& Widget::slider(std::string name, float min, float max) {
  // A control's value starts out without having passed through `accept`. Setting 0 here sends it
  // through, so the slider begins at a value it can hold even if 0 lies outside its range, and no
  // listener is called.
  return child<Slider>(std::move(name), min, max).setValueSilently(0);
}

DropDown& Widget::dropDown(std::string name, std::vector<Text> options) {
  return assembled<DropDown>(*this, std::move(name), std::move(options));
}

TextField& Widget::field(std::string name) {
  return child<TextField>(std::move(name));
}

Pager& Widget::pager(std::string name) {
  return assembled<Pager>(*this, std::move(name));
}

Joystick& Widget::joystick(std::string name) {
  return child<Joystick>(std::move(name));
}

PopUp& Widget::popUp(std::string name, const Text& title) {
  // Hidden only after it has been assembled, so the caller gets a complete pop-up that needs just
  // `show()`.
  return assembled<PopUp>(*this, std::move(name), title).hidden();
}

Fader& Widget::fader(std::string name) {
  return assembled<Fader>(*this, std::move(name));
}

}  // namespace tussle
