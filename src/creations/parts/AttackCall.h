#pragma once

#include "content/sounds/Sounds.h"
#include "engine/core/Math.h"

namespace tussle {

/// A part's cry while it has an enemy: every 3 to 4 s at most, and the parts that share a `turns` take turns, at least
/// 1 s apart.
class AttackCall {
public:
  /// Seconds from the start of the scene at which the next of its kind may call.
  struct Turns {
    float next = 0;
  };

  AttackCall(Sound sound, float volume, Turns& turns) : sound_(sound), volume_(volume), turns_(&turns) {}

  /// Calls from `at` if it may.
  void call(const Vec3& at);

private:
  Sound sound_;
  float volume_;
  Turns* turns_;
  float next_ = 0;
};

}  // namespace tussle
