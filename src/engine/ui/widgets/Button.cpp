/*
 * A button whose selected and deactivated states are simply the clip its animator is playing, with
 * no flag beside it. Pointer events set held and hovered flags, each arrangement eases the shown
 * shares towards them, and painting hands those shares to the skin. The pager at the end is put
 * together from two such buttons and a label.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Skin.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Picture.h"

namespace tussle {
namespace {

constexpr Color kDeadContent = Color::hex(0x9ba3bd);

/// The button paints itself after the state that is playing; being chosen also makes it bounce.
const Clips& buttonClips() {
  static const Clips clips = makeClips({
      Clip(Button::kInit, 0.1f).scale("", {{0, Vec3(1)}}),
      Clip(Button::kSelected, 0.2f).scale("", {{0, Vec3(1)}, {0.07f, Vec3(1.06f)}, {0.2f, Vec3(1)}}),
      Clip(Button::kDeactivated, 0.1f).scale("", {{0, Vec3(1)}}),
  });
  return clips;
}

template <class T>
T& partOf(const Button& button) {
  T* part = button.object().findInChildren<T>();
  if (!part) MissingReference::raise(typeid(T));
  return *part;
}

}  // namespace

Button::Button() {
  pointerRole = PointerRole::Control;
  layout.minSize = Vec2(theme::kTouchSize);
  flow(Flow::Row).gap(theme::kGap).align(Align::Centre).justify(Align::Centre);
  // The lip is added below, so that the content is centred on the raised face and not on the whole
  // key.
  layout.padding = {{20, 3}, {20, 3 + skin::kLip}};
}

Button& Button::inset(float points) {
  return set(layout.padding, Insets{Vec2(points), {points, points + skin::kLip}});
}

Button& Button::onPress(std::function<void()> listener) {
  pressed_.add(std::move(listener));
  return *this;
}

Button& Button::onClick(std::function<void()> listener) {
  // Two listeners are added, the click ahead of the caller's.
  return onPress([this] { canvas().playClick(); }).onPress(std::move(listener));
}

Button& Button::select(bool selected) {
  // Selecting a selected button does not restart the bounce. Deselecting a deactivated one does
  // nothing, so it stays deactivated.
  if (selected != isSelected()) animator().play(selected ? kSelected : kInit);
  return *this;
}

Animator& Button::animator() {
  if (!animator_) animator_ = add<Animator>(buttonClips());
  return *animator_;
}

bool Button::isIn(const char* state) const {
  // Asking does not create the animator; a button without one is neither selected nor deactivated.
  return animator_ && animator_->isPlaying(state);
}

Label& Button::caption() const {
  return partOf<Label>(*this);
}

IconView& Button::symbol() const {
  return partOf<IconView>(*this);
}

void Button::onPointerDown(const PointerEvent&) {
  held_ = true;
  // Sinks at once instead of easing, so even a very short press shows; only the way back up is
  // eased.
  sunk_ = 1;
  pressed_.call();
}

void Button::onEnable() {
  Widget::onEnable();
  // A button that was disabled while held or hovered comes back at rest, without easing out of its
  // old look.
  held_ = hovered_ = false;
  sunk_ = lit_ = chosen_ = 0;
}

void Button::arrangeContent(const Rect& area) {
  ease(sunk_, held_);
  // Hovering lights the button only while it is interactive, so deactivating it under the pointer
  // fades the light.
  ease(lit_, hovered_ && isInteractive());
  ease(chosen_, isSelected());
  Widget::arrangeContent(area);
}

void Button::paint(Painter& painter) {
  skin::paintKey(painter, rect(),
                 {.tone = tone_, .sunk = sunk_, .lit = lit_, .chosen = chosen_, .dead = !isInteractive()});
  // Comes after the key, which has its own dead look, and is meant for the content.
  if (!isInteractive()) painter.tint(kDeadContent);
}

void Pager::assemble() {
  flow(Flow::Row).align(Align::Centre).justify(Align::Centre).gap(6);
  previous_ = iconButton("previous", "left").size(52, 52).inset(10);
  // The well grows into the width that the two fixed arrow buttons leave.
  Panel& well = stack().backing(Backing::Well).padding(10, 2).height(46).minWidth(96).grow();
  info_ = well.label({}, theme::kHeading).textSize(22).named("info");
  next_ = iconButton("next", "right").size(52, 52).inset(10);
}

}  // namespace tussle
