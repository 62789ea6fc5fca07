/*
 * Sends agents over a flat square of ground with movable walls and checks where they cross the
 * line z = 0, on which the walls stand. The fixture lays the ground before each test; `crossing`
 * then drives the scene frame by frame until the path ends.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr Vec3 kStart{0, 0, -15};
constexpr Vec3 kGoal{0, 0, 15};

class NavigationTest : public testing::Test {
protected:
  NavigationTest() {
    const Vec3 a(-60, 0, -60), b(60, 0, -60), c(60, 0, 60), d(-60, 0, 60);
    scene.system<Navigation>().setGround({a, b, c, a, d, c});
  }

  Object& addWall(float fromX, float toX) {
    // A wall from -50 to 30 is centred on x = -10 and 80 wide; at a height of 2.5 its 5 m stand on
    // the ground.
    Object& wall = scene.createObject("wall", {{(fromX + toX) / 2, 2.5f, 0}});
    wall.add<NavObstacle>(Vec3(toX - fromX, 5, 1));
    return wall;
  }

  /// Sends an agent from the start to the goal, and answers where it crossed the line of the walls.
  std::optional<float> crossing(AgentSize size) {
    NavAgent& agent = scene.createObject("agent", {kStart}).add<NavAgent>();
    agent.size = size;
    agent.speed = 8;
    scene.runFor(0.02f);
    agent.setDestination(kGoal);
    std::optional<float> crossedAt;
    // The time limit ends the loop for an agent that never arrives. One that never reaches z = 0
    // yields no value.
    while (!agent.path().empty() && now() < 100) {
      scene.runFor(0.02f);
      if (!crossedAt && agent.position().z >= 0) crossedAt = agent.position().x;
    }
    if (crossedAt) {
      EXPECT_TRUE(isNear(agent.position(), kGoal, 0.01f));
    }
    return crossedAt;
  }

  Scene scene;
};

TEST_F(NavigationTest, APathGoesRoundTheNearEndOfAWallAndStraightOnceItHasFallenAway) {
  Object& wall = addWall(-50, 30);
  EXPECT_NEAR(crossing(AgentSize::Human).value(), 31, 1);

  // Beyond the goal at z = 15, the wall no longer bars the way. The wait after each move gives the
  // mesh time to follow.
  wall.setPosition({0, 2.5f, 40});
  scene.runFor(1.5f);
  EXPECT_NEAR(crossing(AgentSize::Human).value(), 0, 0.01f);

  // The wall now spans -30 to 50, so its left end is the nearer one.
  wall.setPosition({10, 2.5f, 0});
  scene.runFor(1.5f);
  EXPECT_NEAR(crossing(AgentSize::Human).value(), -31, 1);
}

TEST_F(NavigationTest, ADoorLetsOnlyTheSmallThrough) {
  // The walls reach past the ground's edges at 60 and -60, so the gap from 5 to 7.5, with its
  // middle at 6.25, is the only way.
  addWall(-70, 5);
  addWall(7.5f, 70);
  EXPECT_NEAR(crossing(AgentSize::Human).value(), 6.25f, 1);
  EXPECT_FALSE(crossing(AgentSize::Giant));
}

TEST_F(NavigationTest, OffTheMeshAnAgentHeadsStraightAndAScriptedMoveEndsItsPath) {
  NavAgent& agent = scene.createObject("agent", {{200, 0, 0}}).add<NavAgent>();
  agent.speed = 2;
  agent.setDestination({210, 0, 0});
  scene.runFor(1);
  EXPECT_TRUE(isNear(agent.position(), {202, 0, 0}, 0.01f));

  // The agent had 8 m left to go; staying put shows that the move dropped its path.
  agent.object().setPosition(kStart);
  scene.runFor(1);
  EXPECT_TRUE(isNear(agent.position(), kStart));
}

}  // namespace
}  // namespace tussle
