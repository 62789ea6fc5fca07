#pragma once

#include "units/framework/families/Flyer.h"

namespace tussle {

/// A heavy flyer: it always beats its wings, faster as it climbs, and leans evenly into a turn.
class AerialUnit : public Flyer {
public:
  /// Its steering, on foot too, counts a rate error only up to 1 rad/s.
  static constexpr Steering heavySteering(float force, float speed) { return {force, speed, 1}; }

protected:
  using Flyer::Flyer;

  void fly(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) override;
};

/// A light flyer: it snaps into turns, banks steeply, and glides when it has height and speed to spare.
class AerialUnit2 : public Flyer {
public:
  void link(Rig& rig) override;

protected:
  /// Slower than `minSpeedForWingFlap`, in m/s, it never glides.
  AerialUnit2(const UnitTraits& traits, const FlyerTraits& flyer, float minSpeedForWingFlap)
      : Flyer(traits, flyer), minSpeedForWingFlap_(minSpeedForWingFlap) {}

  void fly(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) override;

private:
  float altitudeFor(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) const;
  bool canGlide(float turn) const;

  float minSpeedForWingFlap_;
  Cooldown nextWingChange_;
};

}  // namespace tussle
