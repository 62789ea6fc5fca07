#pragma once

#include "engine/core/Clock.h"

namespace tussle {

/// Lets something happen at most once in a while, on the scene clock. At the deadline itself it is still closed.
class Cooldown {
public:
  bool isOver() const { return now() > until_; }
  void start(float duration) { until_ = now() + duration; }
  void clear() { until_ = kLongAgo; }
  /// Starts again and answers true when it was over.
  bool tryStart(float duration) {
    if (!isOver()) return false;
    start(duration);
    return true;
  }

private:
  static constexpr float kLongAgo = -1;

  float until_ = kLongAgo;
};

/// Hands out start delays of 0 to about 1 s, so that units made in one frame do their periodic work in different steps.
class Stagger {
public:
  float next() {
    const float delay = next_;
    next_ = next_ > kLongest ? 0 : next_ + kSpacing;
    return delay;
  }

private:
  static constexpr float kSpacing = 0.02f;
  static constexpr float kLongest = 1;

  float next_ = 0;
};

}  // namespace tussle
