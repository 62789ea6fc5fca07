/*
 * Posts pointer, key, wheel and text events to `Input` and runs frames between them through the
 * callback, so that a gesture is spread over game time. Most gestures go through `point` or
 * `press`; the others post directly where events must share a frame. The choices are drawn from
 * the caller's `Random`, so one draw more or less changes all that follows.
 */
#include "lab/endurance/RandomHands.h"

#include "engine/render/Camera.h"

namespace tussle::lab {
namespace {

using Action = PointerInput::Action;

constexpr int kFinger = 1;
constexpr int kOtherFinger = 2;

// The last two overflow a signed 32-bit integer, 1e-40 is below the smallest normal float, and 1,5
// has a decimal comma.
constexpr std::array kNumbers{"0",  "1",   "2",       "7",   "30",         "250",
                              "-1", "0.5", "0.00001", "1,5", "1e9",        "1e-40",
                              "-",  ".",   "nan",     "inf", "2147483648", "99999999999999999999999999999999999999"};
// The last entry is not valid UTF-8: 0xff never occurs there, and 0xc3 lacks the byte that must
// follow it.
constexpr std::array kWords{"Duel",
                            "My map",
                            "a",
                            " ",
                            "..",
                            "../../up",
                            "/",
                            "a_b-c",
                            "{0} {}",
                            "%s%n",
                            "\n\t",
                            "x.jpg",
                            "SandBoxMap_",
                            "EmptyMap177799",
                            "恐竜の戦い",
                            "Ящер",
                            "قتال",
                            "🦖🦖",
                            "e\u0301\u202e",
                            "\xff\xc3"};

}  // namespace

Vec2 RandomHands::anywhere() {
  return screenSize() * Vec2{random_.range(0, 1), random_.range(0, 1)};
}

void RandomHands::changeBetweenMouseAndFinger() {
  pointer_ = pointer_ == kFinger ? PointerInput::kMouse : kFinger;
}

void RandomHands::point(Action action, Vec2 position) {
  Input::post(PointerInput{action, position, pointer_});
  // In one of ten cases no frame runs here, so the next event falls into the same frame; that is
  // how a tap can begin and end within one.
  if (random_.chance(0.9f)) runFrame_();
}

void RandomHands::press(InputKey key) {
  for (const bool down : {true, false}) {
    Input::post(KeyInput{key, down});
    runFrame_();
  }
}

void RandomHands::tap(Vec2 position) {
  do {
    point(Action::Down, position);
    point(Action::Up, position);
  } while (random_.chance(0.08f));
}

void RandomHands::tapBoth(Vec2 first, Vec2 second) {
  for (const Action action : {Action::Down, Action::Up}) {
    // `point` would not do: it may run a frame between the two fingers, and it posts for one
    // pointer only.
    Input::post(PointerInput{action, first, kFinger});
    Input::post(PointerInput{action, second, kOtherFinger});
    runFrame_();
  }
}

void RandomHands::drag(Vec2 from) {
  // A share above 1 overshoots: from x = 100 towards 900, a share of 1.3 ends at 1140.
  const Vec2 to = glm::mix(from, anywhere(), random_.range(0, 1.3f));
  const int moves = random_.below(1, 10);
  point(Action::Down, from);
  for (int i = 1; i <= moves; ++i) {
    point(Action::Move, glm::mix(from, to, static_cast<float>(i) / moves));
    if (random_.chance(0.03f)) pressSomeKey();
  }
  point(Action::Up, to);
}

void RandomHands::rightClick(Vec2 position) {
  Input::post(PointerInput{Action::Move, position});
  do press(InputKey::Secondary);
  while (random_.chance(0.3f));
}

void RandomHands::turnWheel(Vec2 position) {
  Input::post(PointerInput{Action::Move, position});
  Input::post(WheelInput{random_.range(-8, 8)});
  runFrame_();
}

void RandomHands::pressSomeKey() {
  const auto key =
      static_cast<InputKey>(random_.below(static_cast<int>(InputKey::W), static_cast<int>(InputKey::End) + 1));
  // Keys up to `Shift` in the enumeration stay down in one of five cases, since only the press is
  // posted.
  if (key > InputKey::Shift || random_.chance(0.8f)) return press(key);
  Input::post(KeyInput{key, true});
  runFrame_();
}

void RandomHands::typeSomething() {
  do {
    // Each round of the loop below triples the text: 1 character becomes 3, then 9.
    std::string text = random_.chance(0.6f) ? random_.pick(kNumbers) : random_.pick(kWords);
    while (random_.chance(0.1f)) text += text + text;
    Input::post(TextInput{text, random_.chance(0.1f)});
    runFrame_();
    while (random_.chance(0.25f)) pressSomeKey();
  } while (random_.chance(0.3f));
  if (random_.chance(0.6f)) press(InputKey::Enter);
}

}  // namespace tussle::lab
