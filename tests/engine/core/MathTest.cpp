/*
 * Pins down the conventions of the maths helpers and the random streams, with the inputs where a
 * plain formula breaks: poles, ties, overflow and zero vectors.
 */
#include "engine/core/Math.h"

#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndAPositiveYawTurnsRight) {
  EXPECT_TRUE(isNear(fromYaw(90) * kForward, kRight));
  EXPECT_TRUE(isNear(fromEuler({90, 0, 0}) * kForward, kDown));
  // The rightmost factor acts first: roll by 70, then pitch by 20, then yaw by 50.
  EXPECT_TRUE(isNear(fromEuler({20, 50, 70}), angleAxis(50, kUp) * angleAxis(20, kRight) * angleAxis(70, kForward)));
}

TEST(Math, EulerAnglesReadBackAsTheSameRotationWithin0To360) {
  EXPECT_TRUE(isNear(toEuler(fromEuler({-10, -20, 30})), {350, 340, 30}, 1e-3f));
  // At a pitch of 90 or -90 yaw and roll turn about the same axis, so the rotations are compared,
  // not the angles. The yaw of -1e-6f is there because adding 360 to it rounds to exactly 360,
  // which is out of range.
  for (const Vec3& angles :
       {Vec3(90, 30, 10), Vec3(-90, 200, 45), Vec3(89.9f, 10, 300), Vec3(120, 0, 0), Vec3(0, -1e-6f, 0)}) {
    const Vec3 read = toEuler(fromEuler(angles));
    EXPECT_TRUE(isNear(fromEuler(read), fromEuler(angles), 0.05f));
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360) << read[axis];
  }
}

TEST(Math, RoundingGoesHalfToEvenAndSaturates) {
  // Converting 1e20f or NAN to int directly is undefined behaviour in C++.
  const std::pair<float, int> cases[] = {{0.5f, 0},        {1.5f, 2},         {2.5f, 2}, {-2.5f, -2},
                                         {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToInt(value), rounded) << value;
}

TEST(Math, DegenerateDirectionsStayFinite) {
  EXPECT_EQ(normalized(Vec3(0)), Vec3(0));
  EXPECT_TRUE(isNear(lookRotation(Vec3(0)), Quat()));
  EXPECT_TRUE(isNear(normalized(quatXyzw(0, 0, 0, 0)), Quat()));
  // Up and down are parallel to the usual up vector, and opposite directions have no single axis
  // to turn about.
  for (const Vec3& direction : {kUp, kDown, -kForward, normalized(Vec3(1, 2, 3))}) {
    EXPECT_TRUE(isNear(lookRotation(direction) * kForward, direction));
    EXPECT_TRUE(isNear(fromToRotation(-direction, direction) * -direction, direction));
  }
}

TEST(Random, IntRangesLeaveOutTheirEnd) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(gameRandom().below(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(Random, EffectsDoNotDisturbTheGamesStream) {
  seedRandom(7);
  const auto undisturbed = gameRandom().next();
  seedRandom(7);
  // Were the streams shared, this draw would use up the number expected below.
  effectsRandom().next();
  EXPECT_EQ(gameRandom().next(), undisturbed);
}

}  // namespace
}  // namespace tussle
