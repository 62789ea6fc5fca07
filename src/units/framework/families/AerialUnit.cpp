/*
 * Flies two kinds of unit toward a motion target: each call of `fly` sets a cruising altitude,
 * applies lift, thrust and steering, and then poses the body and wings to match. The heavy kind
 * steers by the plain bearing and always flaps; the light one reshapes its turns and chooses
 * between flapping and gliding.
 */
#include "units/framework/families/AerialUnit.h"

#include <algorithm>
#include <cmath>

#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

constexpr std::string_view kWingsGlide = "WingsGlide";
/// Of a light flyer: degrees for each radian of its turn.
constexpr float kBankPerRadian = 60;

/// The degrees by which a light flyer rolls to the left. The root makes even a slight turn show.
float sidewaysTiltProcessor(float turn) {
  // The square root lifts small turns: 0.1 rad gives 6 of 75 degrees, a share of 0.08, and so a
  // roll of about 21 degrees. From 1.25 rad on it stays at 75.
  constexpr float kSteepest = 75;
  const float share = std::min(std::abs(turn) * kBankPerRadian, kSteepest) / kSteepest;
  return std::copysign(kSteepest * std::sqrt(share), -turn);
}

}  // namespace

void AerialUnit::fly(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) {
  constexpr float kBeatRate = 1.25f;
  constexpr float kPitch = 40;
  constexpr float kRollPerRadian = -45;
  const float turn = bearingOf(*mainRigidBody, motionTargetEffective->position());
  steerThrough(*mainRigidBody, turn, flight.steer);

  // A shrunken unit skims lower, or its feet would never reach what it passes over.
  const float clearance = flight.minAltitude * std::min(1.f, propsOverrideScript->getScale());
  // The clearance is added on top of the descending share, so it remains when that share reaches
  // 0.
  cruisingAltitude = std::max(groundPos.y, targetPos.y) + clearance +
                     flight.descent.at(distanceToTarget2D) * flight.altitudeShare * cruisingAltitudeAdj;
  const float climb = applyLiftForce(*mainRigidBody, cruisingAltitude, flyerTraits().minLiftForBalance, flight.lift);
  wingsAnimator().play(kWingsFlap);
  // Any climb adds the same amount, however fast: with a clamp of 2 the rate goes from 1.25 to
  // 1.5.
  wingsAnimator().speed = kBeatRate + (climb > 0 ? 1 / (2 * flight.lift.heightDiffClamp) : 0);

  lean(applyCruisingForce(*mainRigidBody, flight.cruise, distanceToTarget2D) * kPitch, turn * kRollPerRadian);
}

void AerialUnit2::link(Rig& rig) {
  Flyer::link(rig);
  rig.requireStates("arms", {kWingsGlide});
}

void AerialUnit2::fly(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) {
  constexpr float kPitch = 60;
  constexpr float kShortestWingState = 0.5f;
  // Radians.
  constexpr float kStraightAhead = 0.05f;
  constexpr float kSharpestTurn = 3;
  cruisingAltitude = altitudeFor(flight, distanceToTarget2D, targetPos);
  applyLiftForce(*mainRigidBody, cruisingAltitude, flyerTraits().minLiftForBalance, flight.lift);
  const float forwardTilt = applyCruisingForce(*mainRigidBody, flight.cruise, distanceToTarget2D);

  const float turn = bearingOf(*mainRigidBody, motionTargetEffective->position());
  if (std::abs(turn) > kStraightAhead) {
    // Small turns are enlarged to `minTurn`, which must not exceed 3: with a `minTurn` of 0.5, a
    // bearing of -0.1 steers as -0.5. The dead zone above keeps this from swinging the unit to and
    // fro when it is nearly on course.
    const float size = std::clamp(std::abs(turn), flight.minTurn, kSharpestTurn);
    steerThrough(*mainRigidBody, std::copysign(size, turn), flight.steer);
  }
  // Takes the true bearing, not the enlarged one, so the bank fades out smoothly.
  lean(std::clamp(forwardTilt, -1.f, 1.f) * kPitch, sidewaysTiltProcessor(turn));

  const bool glides = canGlide(turn) && distanceToTarget2D > flight.cruise.braking.far;
  const std::string_view wings = glides ? kWingsGlide : kWingsFlap;
  // The playing state is asked first, so the gap of 0.5 s starts only with a real change.
  if (!wingsAnimator().isPlaying(wings) && nextWingChange_.tryStart(kShortestWingState)) wingsAnimator().play(wings);
}

// With the ground at 0, a target at 40 m is met at 40. One at 20 or 120 m is passed above, by a
// height blended from `minAltitude` to the full altitude share.
float AerialUnit2::altitudeFor(const Flight& flight, float distanceToTarget2D, const Vec3& targetPos) const {
  // Metres above the ground, between which a target is met at its own height.
  constexpr float kHigh = 30;
  constexpr float kTooHigh = 100;
  const float rise = targetPos.y - groundPos.y;
  if (rise > kHigh && rise < kTooHigh) return targetPos.y;
  return std::max(groundPos.y, targetPos.y) + std::lerp(flight.minAltitude, flight.altitudeShare * cruisingAltitudeAdj,
                                                        flight.descent.at(distanceToTarget2D));
}

bool AerialUnit2::canGlide(float turn) const {
  constexpr float kBankedFrom = 10;
  // Metres above its cruising altitude.
  constexpr float kSpareWhenLevel = 0.5f;
  constexpr float kSpareWhenBanked = -1;
  const float spare = std::abs(turn) * kBankPerRadian > kBankedFrom ? kSpareWhenBanked : kSpareWhenLevel;
  return getHeightReferencePos().y > cruisingAltitude + spare &&
         length(mainRigidBody->velocity()) > minSpeedForWingFlap_;
}

}  // namespace tussle
