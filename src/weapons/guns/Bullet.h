#pragma once

#include "weapons/guns/Shot.h"

namespace tussle {

class GunFlash;
class Tracer;

/// Flies straight along its z, and ends at its first hit or after `kLongestFlight` seconds.
class Bullet final : public Component {
public:
  static constexpr float kSpeed = 400;
  static constexpr float kLongestFlight = 2;

  static void fire(const Pose& muzzle, const Shot& shot, const Shooter& shooter);

private:
  void start() override { fly(); }
  void fixedUpdate() override { fly(); }
  /// As far as one physics step takes it.
  void fly();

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
  void onEnable() override { isLoaded_ = true; }
  /// Animations run before a gun aims. Fired then, a bullet would go where a running host has swung the barrel.
  void fixedUpdate() override;

  bool isLoaded_ = false;
};

}  // namespace tussle
