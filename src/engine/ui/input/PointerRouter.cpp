/*
 * Turns a frame's input events into calls on widgets. Each event goes to the `route` overload for
 * its type: pointers update the hover and then press, drag or release through a record kept per
 * pointer id, while keys go to the focused field or else to the pop-up in front. A press in a list
 * that can scroll is held back until the release shows it to be a tap. Records and focus change
 * before the handlers concerned are told.
 */
#include "engine/ui/input/PointerRouter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PopUp.h"
#include "engine/ui/widgets/ScrollList.h"
#include "engine/ui/widgets/TextField.h"

namespace tussle {
namespace {

/// Points that a press may wander inside a list and still be a tap.
constexpr float kTapSlack = 12;

void send(const Ref<Widget>& widget, void (PointerHandler::*handle)(const PointerEvent&), const PointerEvent& event) {
  if (!widget) return;
  // Looks at the enabled flag alone: a handler that hides the button must not silence the next one.
  widget->object().notify<PointerHandler>([&](PointerHandler& handler) {
    if (handler.isEnabled()) (handler.*handle)(event);
  });
}

// Starts at the widget itself and climbs. A list that cannot scroll is passed over, so one further
// out may still take the press or the wheel.
ScrollList* scrollingListAround(const Widget* widget) {
  for (; widget; widget = widget->parent()) {
    auto* list = widget->object().find<ScrollList>();
    if (list && list->canScroll()) return list;
  }
  return nullptr;
}

bool isInterface(const Widget* widget) {
  return widget && widget->pointerRole != PointerRole::Surface;
}

Widget* ifInteractive(Widget* widget) {
  return widget && widget->isInteractive() ? widget : nullptr;
}

}  // namespace

void PointerRouter::routeFrame() {
  for (const InputEvent& event : Input::beginFrame(focus() != nullptr)) {
    std::visit([this](const auto& input) { route(input); }, event);
  }
  // Asked after the events, as their handlers may have changed what lies under the pointer.
  Input::setPointerOverInterface(isInterface(canvas_.widgetAt(canvas_.toPoint(Input::pointerPosition()))));
}

TextField* PointerRouter::focus() const {
  return focus_.get();
}

void PointerRouter::setFocus(TextField* field) {
  if (field == focus()) return;
  // The focus changes before the old field ends its edit, so whatever that sets off already sees
  // the new focus.
  const Ref<TextField> last = std::exchange(focus_, field);
  if (last) guarded(*last, [&] { last->endEdit(); });
}

void PointerRouter::route(const PointerInput& input) {
  const PointerEvent event{.position = input.position, .point = canvas_.toPoint(input.position), .id = input.id};
  Pointer& pointer = pointers_[input.id];
  // Goes before the action, so a widget hears that the pointer entered before it hears of the
  // press.
  hover(pointer, ifInteractive(canvas_.widgetAt(event.point)), event);
  switch (input.action) {
    case PointerInput::Action::Down: press(pointer, event); break;
    case PointerInput::Action::Move: drag(pointer, event); break;
    case PointerInput::Action::Up: release(pointer, event); break;
  }
  // Set only after the action, because `drag` measures its step from the previous point.
  pointer.lastPoint = event.point;
  // A lifted finger is over nothing, so it leaves its widget and its record goes. The mouse keeps
  // both. `pointer` refers into the map and must not be used after the erase.
  if (input.action == PointerInput::Action::Up && input.id != PointerInput::kMouse) {
    hover(pointer, nullptr, event);
    pointers_.erase(input.id);
  }
}

void PointerRouter::route(const KeyInput& input) {
  if (!input.down) return;
  // While a field has the focus it takes the key, so Escape and Enter do not reach a pop-up.
  if (focus_) return focus_->pressKey(input.key);
  if (input.key == InputKey::Escape && !answerTopPopUp(input.key, {"cancel", "close"})) dismissTopPopUp(input.key);
  if (input.key == InputKey::Enter && !Input::isHeld(InputKey::Alt)) answerTopPopUp(input.key, {"ok"});
}

/// A key stands for the first of these buttons that the pop-up in front shows, as if it were pressed.
bool PointerRouter::answerTopPopUp(InputKey key, std::initializer_list<std::string_view> buttonNames) {
  auto* popUp = dynamic_cast<PopUp*>(canvas_.frontLevel());
  if (!popUp) return false;
  const std::vector<Button*> buttons = popUp->object().findAllInChildren<Button>();
  // The names form the outer loop, so their order decides: "cancel" wins over "close" even when
  // the close button comes first in the pop-up.
  for (const std::string_view name : buttonNames) {
    for (Button* button : buttons) {
      if (button->object().name == name && button->isRunning() && button->isInteractive()) {
        pressByKey(key, *button);
        return true;
      }
    }
  }
  return false;
}

/// Escape closes a pop-up that has neither a cancel nor a close button by the one that only closes it, if it has one.
void PointerRouter::dismissTopPopUp(InputKey key) {
  auto* popUp = dynamic_cast<PopUp*>(canvas_.frontLevel());
  if (!popUp) return;
  for (const Ref<Button>& button : popUp->dismissals()) {
    if (button && button->isRunning() && button->isInteractive()) return pressByKey(key, *button);
  }
}

void PointerRouter::pressByKey(InputKey key, Widget& widget) {
  // Taken before the handlers run, so code they call no longer finds the press. No release
  // follows.
  Input::takePress(key);
  const Vec2 middle = widget.rect().centre();
  send(&widget, &PointerHandler::onPointerDown, {.position = Canvas::toPosition(middle), .point = middle});
}

void PointerRouter::route(const WheelInput& input) {
  ScrollList* list = scrollingListAround(canvas_.widgetAt(canvas_.toPoint(Input::pointerPosition())));
  if (list) list->turnWheel(input.notches);
}

void PointerRouter::route(const TextInput& input) {
  if (focus_) focus_->type(input);
}

void PointerRouter::press(Pointer& pointer, const PointerEvent& event) {
  Widget* widget = canvas_.widgetAt(event.point);
  // A press anywhere but on the focused field ends the edit, before the pressed widget hears of
  // it.
  if (widget != focus()) setFocus(nullptr);
  if (isInterface(widget)) Input::markOverInterface(event.id);

  pointer.pressPoint = event.point;
  pointer.pressed = ifInteractive(widget);
  // A handle inside a list keeps its press: it is told at once and gets the drags, and the list
  // does not scroll.
  pointer.list = widget && widget->pointerRole == PointerRole::Handle ? nullptr : scrollingListAround(widget);
  if (pointer.list) {
    pointer.list->grab();
  } else {
    send(pointer.pressed, &PointerHandler::onPointerDown, event);
  }
}

void PointerRouter::drag(Pointer& pointer, const PointerEvent& event) {
  if (!pointer.list) return send(pointer.pressed, &PointerHandler::onDrag, event);
  // Once 13 points away, for example, the press is dropped for good, and coming back does not make
  // it a tap again. The list then moves by the last step alone, without a jump over the slack.
  if (distance(event.point, pointer.pressPoint) > kTapSlack) pointer.pressed = nullptr;
  if (!pointer.pressed) pointer.list->dragBy(event.point - pointer.lastPoint);
}

void PointerRouter::release(Pointer& pointer, const PointerEvent& event) {
  // Null here if the press became a scroll, and then nothing is sent. For a tap in a list, down
  // and up both go out now, one after the other.
  const Ref<Widget> pressed = std::exchange(pointer.pressed, nullptr);
  if (const Ref<ScrollList> list = std::exchange(pointer.list, nullptr)) {
    list->letGo();
    if (pressed && pressed->isRunning()) send(pressed, &PointerHandler::onPointerDown, event);
  }
  send(pressed, &PointerHandler::onPointerUp, event);
}

void PointerRouter::hover(Pointer& pointer, Widget* widget, const PointerEvent& event) {
  if (pointer.hovered == widget) return;
  send(std::exchange(pointer.hovered, widget), &PointerHandler::onPointerExit, event);
  send(pointer.hovered, &PointerHandler::onPointerEnter, event);
}

}  // namespace tussle
