/*
 * Checks a rope's pull against its length and the speed at which it lengthens.
 */
#include <gtest/gtest.h>

#include "weapons/common/HookLine.h"

namespace tussle {
namespace {

TEST(HookLine, ARopePullsPastItsSlackUpToItsMostAndNotWhileTheCatchRushesIn) {
  constexpr RopePull kFading{.perMetre = 750, .slack = 1, .offset = 1, .most = 1500, .fastest = 45};
  constexpr RopePull kClimb{.perMetre = 400, .slack = 1, .fastest = 20};
  struct Case {
    const RopePull& rope;
    float length;
    float lengthening;
    float pull;
  };
  // Past the slack the pull is perMetre × (length − offset): 400 × 1.5 = 600, while 750 × 4 = 3000
  // is cut to 1500. Closing at 46, above the fastest 45, gives none.
  const Case cases[]{
      {kFading, 1, 0, 0}, {kFading, 2, 0, 750},   {kFading, 5, 0, 1500},  {kFading, 5, -46, 0},
      {kClimb, 1, 0, 0},  {kClimb, 1.5f, 0, 600}, {kClimb, 1.5f, -21, 0},
  };
  for (const auto& [rope, length, lengthening, pull] : cases) {
    EXPECT_FLOAT_EQ(rope.at(length, lengthening), pull) << length << " m, " << lengthening << " m/s";
  }
}

}  // namespace
}  // namespace tussle
