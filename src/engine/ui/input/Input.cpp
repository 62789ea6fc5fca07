/*
 * Queues posted events and applies them once a frame to one shared state, which the queries read.
 * `beginFrame` first clears what belonged to the last frame, then applies events in order until
 * one has to wait, and finally derives the primary button from the first touch. The router's marks
 * and `takePress` adjust that state afterwards.
 */
#include "engine/ui/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(InputKey::F11) + 1>;

std::size_t bitOf(InputKey key) {
  return static_cast<std::size_t>(key);
}

/// Each `apply` answers false for an event that must wait for the next frame.
struct InputState {
  bool apply(const PointerInput& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    const bool known = touch != touches.end();
    // A touch that began or ended this frame accepts nothing more. With Down and Up posted
    // together, Down applies now and Up waits until the next frame has turned the touch to Held.
    if (known && touch->phase != TouchPhase::Held) return false;

    if (known) touch->position = event.position;
    if (known && event.action == PointerInput::Action::Up) touch->phase = TouchPhase::Ended;
    if (!known && event.action == PointerInput::Action::Down) touches.push_back({event.id, event.position});
    // While several fingers are down, only the first moves the pointer. With none down, any
    // pointer event does, such as a mouse that merely hovers.
    if (touches.empty() || touches.front().id == event.id) pointer = event.position;
    return true;
  }

  bool apply(const KeyInput& event) {
    const std::size_t bit = bitOf(event.key);
    if (changed[bit]) return false;
    // Only presses are withheld while typing. Releases still go through, or a key held since
    // before typing began would stay held. The secondary button is no typing key, so it is exempt.
    const bool typed = typing && event.down && event.key != InputKey::Secondary;
    if (!typed) setKey(event.key, event.down);
    return true;
  }

  bool apply(const WheelInput& event) {
    wheel += event.notches;
    return true;
  }

  // Changes no state here; the text reaches the caller among the applied events.
  bool apply(const TextInput&) { return true; }

  void setKey(InputKey key, bool down) {
    // A repeated "down" for a key already held is no change, so it doesn't count as another press.
    if (held[bitOf(key)] != down) changed.set(bitOf(key));
    held[bitOf(key)] = down;
  }

  std::deque<InputEvent> posted;
  std::vector<InputEvent> applied;
  std::vector<Touch> touches;
  Keys held;
  Keys changed;
  Vec2 pointer{-1};
  float wheel = 0;
  bool typing = false;
  bool overInterface = false;
};

InputState state;
const OnRestart forgetInput([] { state = {}; });

}  // namespace

std::span<const Touch> Input::touches() {
  return state.touches;
}

Vec2 Input::pointerPosition() {
  return state.pointer;
}

bool Input::isPointerOverInterface() {
  return state.overInterface || (!state.touches.empty() && state.touches.front().beganOverInterface);
}

float Input::wheel() {
  return state.wheel;
}

bool Input::wasPressed(InputKey key) {
  return state.changed[bitOf(key)] && isHeld(key);
}

bool Input::isHeld(InputKey key) {
  return state.held[bitOf(key)];
}

bool Input::wasReleased(InputKey key) {
  return state.changed[bitOf(key)] && !isHeld(key);
}

void Input::post(InputEvent event) {
  state.posted.push_back(std::move(event));
}

std::span<const InputEvent> Input::beginFrame(bool typing) {
  // Must come before the next line, which would turn ended touches back into held ones.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Held;
  state.changed.reset();
  state.wheel = 0;
  state.typing = typing;
  state.applied.clear();

  // Stops at the first event that must wait, even if later ones could apply, so that events never
  // overtake each other.
  while (!state.posted.empty() && std::visit([](const auto& event) { return state.apply(event); }, state.posted[0])) {
    state.applied.push_back(std::move(state.posted.front()));
    state.posted.pop_front();
  }
  // A finger that is left over when the first one lifts does not become a new press.
  if (!state.touches.empty() && state.touches.front().phase != TouchPhase::Held) {
    state.setKey(InputKey::Primary, state.touches.front().phase == TouchPhase::Began);
  }
  // The span refers to `state.applied`, which the next call clears, so it must not be kept beyond
  // the frame.
  return state.applied;
}

void Input::takePress(InputKey key) {
  // The key stays held, so `isHeld` remains true and its later release still shows.
  if (wasPressed(key)) state.changed.reset(bitOf(key));
}

void Input::markOverInterface(int touchId) {
  const auto touch = std::ranges::find(state.touches, touchId, &Touch::id);
  if (touch != state.touches.end()) touch->beganOverInterface = true;
}

void Input::setPointerOverInterface(bool over) {
  state.overInterface = over;
}

}  // namespace tussle
