/*
 * Turns SDL events into the game's own input messages. `postWindowEvent` picks the handling by
 * event type and ignores types it does not list; a request to quit goes to `Application` instead.
 * Positions leave here as pixels with y up from the bottom left, whatever SDL measured them in.
 * Keys go through two tables, one by place and one by letter, and a key in neither posts nothing.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/Application.h"
#include "engine/ui/input/Input.h"

namespace tussle {
namespace {

using Action = PointerInput::Action;

/// By place on the keyboard, so that W, A, S and D form a cross in every layout.
constexpr std::pair<SDL_Scancode, InputKey> kKeys[] = {
    {SDL_SCANCODE_W, InputKey::W},
    {SDL_SCANCODE_A, InputKey::A},
    {SDL_SCANCODE_S, InputKey::S},
    {SDL_SCANCODE_D, InputKey::D},
    {SDL_SCANCODE_UP, InputKey::Up},
    {SDL_SCANCODE_DOWN, InputKey::Down},
    {SDL_SCANCODE_LEFT, InputKey::Left},
    {SDL_SCANCODE_RIGHT, InputKey::Right},
    {SDL_SCANCODE_LCTRL, InputKey::Control},
    {SDL_SCANCODE_RCTRL, InputKey::Control},
    {SDL_SCANCODE_LSHIFT, InputKey::Shift},
    {SDL_SCANCODE_RSHIFT, InputKey::Shift},
    {SDL_SCANCODE_RETURN, InputKey::Enter},
    {SDL_SCANCODE_KP_ENTER, InputKey::Enter},
    {SDL_SCANCODE_ESCAPE, InputKey::Escape},
    {SDL_SCANCODE_BACKSPACE, InputKey::Backspace},
    {SDL_SCANCODE_DELETE, InputKey::Delete},
    {SDL_SCANCODE_HOME, InputKey::Home},
    {SDL_SCANCODE_END, InputKey::End},
    {SDL_SCANCODE_F11, InputKey::F11},
    {SDL_SCANCODE_LALT, InputKey::Alt},
    {SDL_SCANCODE_RALT, InputKey::Alt},
    {SDL_SCANCODE_E, InputKey::E},
    {SDL_SCANCODE_Q, InputKey::Q},
    {SDL_SCANCODE_SPACE, InputKey::Space},
    {SDL_SCANCODE_PAGEUP, InputKey::PageUp},
    {SDL_SCANCODE_PAGEDOWN, InputKey::PageDown},
};

/// By the letter on the key, so that Ctrl+Z undoes on a German keyboard too.
constexpr std::pair<SDL_Keycode, InputKey> kShortcutLetters[] = {{SDLK_y, InputKey::Y}, {SDLK_z, InputKey::Z}};

// The tables match on different codes, so both are searched: on a German keyboard the key that
// types Z matches `SDLK_z` wherever it sits. A held key posts a further press for each repeat that
// SDL sends.
void postKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.scancode) Input::post(KeyInput{key, down});
  }
  for (const auto& [code, key] : kShortcutLetters) {
    if (code == event.keysym.sym) Input::post(KeyInput{key, down});
  }
}

// The right button is posted as a key, without a position; buttons other than these two are
// ignored.
void postMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) Input::post(PointerInput{down ? Action::Down : Action::Up, position});
  if (event.button == SDL_BUTTON_RIGHT) Input::post(KeyInput{InputKey::Secondary, down});
}

void postFinger(const SDL_TouchFingerEvent& event, Action action, Vec2 windowPixels) {
  // SDL's id has 64 bits. Keeping the low 31 makes it fit an `int` and stay non-negative:
  // 0x80000005 becomes 5.
  const int id = static_cast<int>(event.fingerId & 0x7fffffff);
  // A finger comes as a fraction of the window from its top left: (0.25, 0.25) in 800 by 600
  // pixels is (200, 450).
  Input::post(PointerInput{action, Vec2(event.x, 1 - event.y) * windowPixels, id});
}

}  // namespace

void postWindowEvent(const SDL_Event& event, Vec2 windowPixels, float density) {
  // SDL gives the mouse in desktop units, y down: at density 2 in a window 1200 pixels high, (100,
  // 50) becomes (200, 1100).
  const auto positionOf = [&](const auto& mouse) {
    return Vec2(mouse.x * density, windowPixels.y - mouse.y * density);
  };
  switch (event.type) {
    case SDL_QUIT: return Application::quit();
    case SDL_MOUSEMOTION: return Input::post(PointerInput{Action::Move, positionOf(event.motion)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return postMouseButton(event.button, positionOf(event.button));
    case SDL_MOUSEWHEEL: return Input::post(WheelInput{event.wheel.preciseY});
    case SDL_FINGERDOWN: return postFinger(event.tfinger, Action::Down, windowPixels);
    case SDL_FINGERMOTION: return postFinger(event.tfinger, Action::Move, windowPixels);
    case SDL_FINGERUP: return postFinger(event.tfinger, Action::Up, windowPixels);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return postKey(event.key);
    case SDL_TEXTINPUT: return Input::post(TextInput{event.text.text});
    // Text still being composed in an input method, which may yet change.
    case SDL_TEXTEDITING: return Input::post(TextInput{event.edit.text, /*provisional=*/true});
    default: return;
  }
}

}  // namespace tussle
