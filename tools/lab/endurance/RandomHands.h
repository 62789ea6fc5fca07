#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "engine/ui/input/Input.h"

namespace tussle::lab {

/// Gestures of a careless player, as a window would post them. Positions are those of `Input`.
class RandomHands {
public:
  RandomHands(Random& random, std::function<void()> runFrame) : random_(random), runFrame_(std::move(runFrame)) {}

  Vec2 anywhere();
  void changeBetweenMouseAndFinger();

  /// Now and then a double one, or one that is over within a frame.
  void tap(Vec2 position);
  /// Two fingers that land in the same frame.
  void tapBoth(Vec2 first, Vec2 second);
  /// It may end outside the window, and something else may happen on the way.
  void drag(Vec2 from);
  void rightClick(Vec2 position);
  void turnWheel(Vec2 position);
  /// A modifier or a key that moves the camera may stay down until it is next chosen.
  void pressSomeKey();
  /// Names, numbers and what is neither.
  void typeSomething();

private:
  void point(PointerInput::Action action, Vec2 position);
  void press(InputKey key);

  Random& random_;
  std::function<void()> runFrame_;
  int pointer_ = PointerInput::kMouse;
};

}  // namespace tussle::lab
