#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// Kilograms above which a shooter aims at its enemy's nearest aim point, and below which at its middle.
inline constexpr float kBigEnemy = 300;

/// Where a shooter aims, and the hand that follows the aim at its own pace: a shot waits for the hand to point near
/// enough.
class HandAim {
public:
  void reset(const Vec3& direction) { aim_ = hand_ = direction; }
  /// The aim alone; the hand follows.
  void lookAlong(const Vec3& direction);
  void lookAt(const Vec3& from, const Vec3& point) { lookAlong(point - from); }
  /// Every physics step.
  void follow(float seconds);
  /// The hand points within a few degrees of the aim.
  bool isSteady() const;

  const Vec3& aim() const { return aim_; }
  const Vec3& hand() const { return hand_; }

private:
  Vec3 aim_{0, 0, 1};
  Vec3 hand_{0, 0, 1};
};

}  // namespace tussle
