/*
 * Checks the random draws, bearings and turning steps of the shared helpers against plain numbers.
 */
#include "shell/Util.h"

#include <set>

#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

TEST(Util, IntDrawsIncludeBothEnds) {
  std::set<int> ints;
  std::set<float> signs;
  // A hundred draws make it all but impossible to miss one of three values, and each test starts
  // from a fixed seed.
  for (int i = 0; i < 100; ++i) {
    ints.insert(Util::rand(3, 5));
    signs.insert(Util::negOrPos());
  }
  EXPECT_THAT(ints, testing::ElementsAre(3, 4, 5));
  EXPECT_THAT(signs, testing::ElementsAre(-1, 1));
}

TEST(Util, BearingsGrowToTheRight) {
  // Each case holds x, y and the expected radians. Zero points along y and grows towards x, so (1,
  // 0) gives a quarter turn; the zero vector must give 0.
  const Vec3 cases[] = {{0, 0, 0},       {0, -1, 3.14159f}, {1, 0, 1.5708f},   {-1, 0, -1.5708f},
                        {1, 1, 0.7854f}, {-1, 1, -0.7854f}, {1, -1, 2.35619f}, {-1, -1, -2.35619f}};
  for (const Vec3& c : cases) EXPECT_NEAR(Util::getAngle(c.x, c.y), c.z, 1e-5f) << c.x << ", " << c.y;
}

TEST(Util, TurnsTowardsATargetByAtMostOneStep) {
  Scene scene;
  // With a step of 10, a target 30 to the right turns the source by 10, one 5 to the left by just
  // 5, and one at -170 by 10 the shorter way round.
  for (const auto& [bearing, turn] : {std::pair{30.f, 10.f}, {-5.f, -5.f}, {-170.f, -10.f}}) {
    Object& source = scene.createObject("source", {{1, 0, 1}, fromYaw(90)});
    // The target stands 7 units higher, which must not tilt the source.
    const Object& target = scene.createObject("target", {Vec3(1, 7, 1) + fromYaw(90 + bearing) * kForward});
    Util::rotateTowardsOnYPlane(source, target, 10);
    EXPECT_TRUE(isNear(source.rotation(), fromYaw(90 + turn), 0.1f)) << bearing;
  }
}

}  // namespace
}  // namespace tussle
