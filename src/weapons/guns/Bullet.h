#pragma once

#include "weapons/guns/Shot.h"

namespace tussle {

class GunFlash;
class Tracer;

/// Flies straight along its z, and ends at its first hit or after `kLongestFlight` seconds.
class Bullet final : public Component {
public:
  static constexpr float kSpeed = 110;
  static constexpr float kLongestFlight = 2;

  static void fire(const Pose& muzzle, const Shot& shot, const Shooter& shooter);

private:
  void fixedUpdate() override;

  Shot shot_;
  Shooter shooter_;
  Ref<Tracer> tracer_;
};

/// Fires one bullet along its z each time that its object is switched on, so an animation sets the rate of fire.
class GunShotOnEnable final : public Component {
public:
  Shot shot;
  Shooter shooter;
  /// A bullet leans by 0 to this many degrees about each of the world's axes.
  float shotDeviation = 0;
  /// May be empty.
  Ref<GunFlash> gunFlash;

private:
  void onEnable() override;
};

}  // namespace tussle
