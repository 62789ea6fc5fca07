#pragma once

#include "engine/scene/Object.h"

namespace tussle {

/// `from` turned towards `to` by at most `mostRadians`; the way of `to` once it is nearer than that.
Vec3 rotateTowards(const Vec3& from, const Vec3& to, float mostRadians);

/// How a nozzle or an emitter follows its target: within a cone about the way it rests, at a bounded rate.
struct Swivel {
  /// Radians from the way it rests.
  float widest = 0;
  /// Radians a second.
  float rate = 0;

  /// Turns `piece` a step towards `target`. `rest` looks the way the piece rests, and gives it its up.
  void turn(Object& piece, const Object& rest, const Vec3& target) const;
};

}  // namespace tussle
