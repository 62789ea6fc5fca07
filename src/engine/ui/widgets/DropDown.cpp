/*
 * A key that opens a list of its options over a backdrop, and closes it on a choice, on a press
 * beside it or when the control is disabled. The reference to the open menu doubles as the open
 * flag: painting reads it to show the key sunk, and closing clears it.
 */
#include "engine/ui/widgets/DropDown.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "engine/ui/paint/Skin.h"

namespace tussle {
namespace {

constexpr float kOptionHeight = 50;

/// Covers the screen behind the open options: a press beside them closes them.
class Backdrop final : public Widget {
public:
  explicit Backdrop(std::function<void()> close) : close_(std::move(close)) {
    level_ = Level::Menu;
    pointerRole = PointerRole::Solid;
  }

private:
  void onPointerDown(const PointerEvent&) override { close_(); }

  std::function<void()> close_;
};

}  // namespace

void DropDown::assemble(std::vector<Text> options) {
  pointerRole = PointerRole::Control;
  size(260, theme::kControlHeight).flow(Flow::Row).align(Align::Centre).gap(theme::kGap);
  layout.padding = {{16, 3}, {12, 3 + skin::kLip}};
  caption_ = label({}, theme::kHeading).textSize(21).textAlign(Align::Start).grow();
  icon("down", 22);
  // Comes last because accept writes to the caption, which has to exist by then.
  setOptions(std::move(options));
}

DropDown& DropDown::setOptions(std::vector<Text> options) {
  options_ = std::move(options);
  return setValueSilently(value());
}

int DropDown::accept(int value) {
  // With three options, 7 becomes 2. With none the upper bound is -1, and the outer max still
  // gives 0, which is why the order of the two matters.
  const int option = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
  caption_->setText(options_.empty() ? Text() : options_[option]);
  return option;
}

void DropDown::onPointerDown(const PointerEvent&) {
  canvas().playClick();
  open();
}

void DropDown::paint(Painter& painter) {
  skin::paintKey(painter, rect(), {.tone = Tone::Slate, .sunk = menu_ ? 1.f : 0});
}

void DropDown::open() {
  Backdrop& backdrop = child<Backdrop>("options", [this] { close(); });
  menu_ = backdrop.object();

  const Rect screen = Canvas::bounds();
  // Opens towards the larger part of the screen: downwards from the upper half, upwards from the
  // lower.
  const bool below = rect().centre().y < screen.centre().y;
  // The distance from the screen edge the menu is anchored to up to the near edge of the control.
  // On a screen from 0 to 720, a control from 600 to 650 gives 120, and the menu extends upwards
  // from there.
  const float reach = below ? rect().max.y : screen.max.y - rect().min.y;
  Panel& menu = backdrop.panel().padding(10).width(rect().width()).poppingIn();
  menu.anchor(below ? Anchor::TopLeft : Anchor::BottomLeft, {rect().min.x, reach});
  menu.maxHeight(screen.height() - reach - theme::kMargin);

  ScrollList& entries = menu.list("list").gap(4);
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Button& entry = entries.button(fmt::format("option{}", i), options_[i]).tone(Tone::Slate).height(kOptionHeight);
    entry.onPress([this, i] { choose(i); }).caption().textSize(20);
    // Marks the current option when the list opens; the entries are made afresh each time.
    if (i == value()) entry.animator().play(Button::kSelected);
  }
}

void DropDown::close() {
  // The reference is cleared before the menu is taken down, so a repeated or nested call finds
  // nothing to close.
  if (const Ref<Object> menu = std::exchange(menu_, nullptr)) {
    menu->setActive(false);
    destroy(menu);
  }
}

void DropDown::choose(int option) {
  canvas().playClick();
  // Closed before the value changes, so whatever reacts to the new value finds the list gone.
  close();
  setValue(option);
}

}  // namespace tussle
