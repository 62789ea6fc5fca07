#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "weapons/common/Throw.h"

namespace tussle {
namespace {

// Each throw leaves along the line to a point near its target, and is lifted against the drop over its flight.
TEST(Throw, EachStraysWithinItsBoxAndIsLiftedForItsFlight) {
  struct Case {
    const Throw& kind;
    float range;
    /// Of the point aimed at from the target, on each axis.
    Vec3 leastStray;
    Vec3 mostStray;
    float lift;
  };
  constexpr float kBowFlight = 50.f / 50;
  const Case cases[]{
      {kSpearThrow, 15, Vec3(-0.25f), Vec3(0.25f), 15.f / 35 * kGravity / 2},
      {kBowShot, 5, Vec3(0), Vec3(0), 5.f / 50 * kGravity / 2},
      {kBowShot, 30, {-0.5f, -0.2f, -0.5f}, {0.5f, 0.2f, 0.5f}, 30.f / 50 * kGravity / 2},
      {kBowShot, 50, {-0.9f, -0.36f, -0.9f}, {0.9f, 0.36f, 0.9f}, kBowFlight * kGravity / 2},
      {kCrossbowShot, 30, {-2, 0.5f, -2}, {2, 1, 2}, 0},
      {kHammerThrow, 20, {0, -1, 0}, {0, -1, 0}, 0},
      {kClubThrow, 20, {0, 0.5f, 0}, {0, 0.5f, 0}, 0},
  };
  constexpr float kTolerance = 1e-3f;
  for (const auto& [kind, range, leastStray, mostStray, lift] : cases) {
    const Vec3 from{0, 1, 0};
    const Vec3 target = from + Vec3(0, 0, range);
    Vec3 least(1e9f);
    Vec3 most(-1e9f);
    for (int draw = 0; draw < 400; ++draw) {
      const Launch launch = aimThrow(kind, from, target);
      // Where the straight line meets the target's distance.
      const Vec3 aim = from + launch.direction * (launch.flightTime * kind.speed);
      least = glm::min(least, aim - target);
      most = glm::max(most, aim - target);
      const Vec3 rise = launch.velocity - launch.direction * kind.speed;
      const float expectedLift = kind.lift == Throw::Lift::ToAim ? launch.flightTime * kGravity / 2 : lift;
      EXPECT_NEAR(rise.y, expectedLift, kTolerance) << kind.speed << " at " << range;
      EXPECT_NEAR(length(horizontal(rise)), 0, kTolerance);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(least[axis], leastStray[axis] - kTolerance) << kind.speed << " at " << range << " axis " << axis;
      EXPECT_LE(most[axis], mostStray[axis] + kTolerance) << kind.speed << " at " << range << " axis " << axis;
      // The draws reach out to the box's walls.
      EXPECT_LT(least[axis], leastStray[axis] + 0.1f * (mostStray[axis] - leastStray[axis]) + kTolerance);
      EXPECT_GT(most[axis], mostStray[axis] - 0.1f * (mostStray[axis] - leastStray[axis]) - kTolerance);
    }
  }
}

}  // namespace
}  // namespace tussle
