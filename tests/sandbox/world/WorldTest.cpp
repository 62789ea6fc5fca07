/*
 * Checks the landscapes, borders, paths and lights of a complete sandbox scene. The fixture builds
 * that scene anew for each test, and the tests steer it through the main script and its landscape
 * manager. What they expect is then asked of the physics, the navigation or the lighting, so a
 * landscape's table entry, height function and colliders have to agree with one another.
 */
#include "content/landscapes/Landscapes.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "sandbox/Sandbox.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/world/LandscapeItems.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "sandbox/world/LightingManager.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr int kVolcano = 7;
constexpr int kChasm = 9;
constexpr int kFord = 13;
constexpr int kCastle = 14;

class WorldTest : public testing::Test {
protected:
  // The script reference is caught while the scene is being populated, and one frame has passed
  // before a test's body begins.
  WorldTest() {
    scene.populate([&](Scene&) { mainScript = buildSandbox(scene, landscapeItemPrefabs()).mainScript; });
    scene.runFrame(0.02f);
  }

  LandscapeMapManager& landscapes() { return *mainScript->landscapeManager; }

  template <class T>
  static bool isIn(const Vec3& point) {
    // The small sphere looks on all layers, so a test need not know on which one a net or blocker
    // lives.
    return std::ranges::any_of(overlapSphere(point, 0.1f, LayerMask::all()),
                               [](const Collider* collider) { return collider->object().find<T>() != nullptr; });
  }

  // A path may not be there at once, so this asks again for up to 500 frames, which is 10
  // simulated seconds. An empty result means that none came; check for it before using back().
  std::vector<Vec3> pathBetween(const Vec3& from, const Vec3& to, AgentSize size) {
    for (int frame = 0; frame < 500; ++frame) {
      if (auto path = scene.system<Navigation>().findPath(from, to, size)) return *path;
      scene.runFrame(0.02f);
    }
    return {};
  }

  Scene scene;
  Ref<SandboxMainScript> mainScript;
};

TEST_F(WorldTest, EveryLandscapeIsSolidWhereItSaysAndHasFootingWhereTheCameraFirstLooks) {
  EXPECT_EQ(landscapeTable().size(), 16u);
  const CameraPose start;
  for (const LandscapeEntry& entry : landscapeTable()) {
    SCOPED_TRACE(entry.name);
    landscapes().setMap(entry.index);
    // The camera's starting place needs 2 units of free space around it, or the ray below would
    // begin in or at the ground.
    EXPECT_THAT(overlapSphere(start.position, 2, kGroundLayers), testing::IsEmpty());
    const auto hit = raycast({start.position, fromEuler(start.eulerAngles) * kForward}, 40, kGroundLayers);
    ASSERT_TRUE(hit);
    // The height function takes x and z as a flat pair, and must match the collider that the ray
    // struck to within 0.05.
    EXPECT_NEAR(hit->point.y, groundHeight(entry.index, {hit->point.x, hit->point.z}), 0.05f);
    // An upward part of 0.93 allows a slope of about 21 degrees, as acos(0.93) is 21.6.
    EXPECT_GT(hit->normal.y, 0.93f);
    EXPECT_FALSE(isIn<DeathNet>(hit->point));
    // One unit under the deadly height, in the middle of the map, a falling unit must already be
    // in the net.
    EXPECT_TRUE(isIn<DeathNet>({0, battlefield(entry.name).deadlyBelow - 1, 0}));
  }
  landscapes().setMap(kVolcano);
  EXPECT_TRUE(isIn<DeathNet>({28, groundHeight(kVolcano, {28, -23}) + 1, -23})) << "the pool of lava";
}

TEST_F(WorldTest, TheAreaLockHoldsInTheEditorAndTheBorderInBattle) {
  // Casts from high above the centre to the right, so that only a wall reaching up to 60 can be
  // hit, not the terrain.
  const auto isWalledIn = [] { return raycast({{0, 60, 0}, kRight}, 80, {Layer::Default}).has_value(); };
  mainScript->setMapAreaLock(2);
  landscapes().showPlacementBlocker();
  // With lock 2 the two probes, one unit to either side of x = 0, must differ: the right is
  // blocked, the left is free.
  EXPECT_TRUE(isIn<UnitPlacementBlocker>({1, 0, 30}));
  EXPECT_FALSE(isIn<UnitPlacementBlocker>({-1, 0, 30}));
  EXPECT_FALSE(isWalledIn());

  landscapes().startBattle();
  EXPECT_FALSE(isIn<UnitPlacementBlocker>({1, 0, 30}));
  EXPECT_TRUE(isWalledIn());

  // The lock changes while the battle still runs; stopping it must then leave neither a blocker at
  // x = 60 nor a wall.
  mainScript->setMapAreaLock(77);
  landscapes().stopBattle();
  EXPECT_FALSE(isIn<UnitPlacementBlocker>({60, 0, 0}));
  EXPECT_FALSE(isWalledIn());
}

TEST_F(WorldTest, PathsTakeTheBridgeTheFordAndTheGateway) {
  const struct {
    int landscape;
    Vec2 from;
    Vec2 to;
    /// The way must cross x = 12 within this far of z = 0.
    float crossing;
  } cases[] = {{kChasm, {-22, 24}, {46, 24}, 7}, {kFord, {-22, -22}, {42, -22}, 14}, {kCastle, {-5, 14}, {26, 4}, 5}};
  mainScript->setPathFinding(2);
  for (const auto& trip : cases) {
    landscapes().setMap(trip.landscape);
    landscapes().startBattle();
    // The second number of a place is its world z; the height is looked up for the landscape of
    // this trip.
    const auto onGround = [&](const Vec2& place) {
      return Vec3(place.x, groundHeight(trip.landscape, place), place.y);
    };
    for (const AgentSize size : {AgentSize::Human, AgentSize::Giant}) {
      SCOPED_TRACE(testing::Message() << "landscape " << trip.landscape << ", size " << static_cast<int>(size));
      const std::vector<Vec3> path = pathBetween(onGround(trip.from), onGround(trip.to), size);
      ASSERT_FALSE(path.empty());
      EXPECT_TRUE(isNear(path.back(), onGround(trip.to), 1.5f));
      // Finds the first leg that passes x = 12 from left to right. Its ends differ in x, so the
      // division below cannot be by zero.
      const auto leg =
          std::ranges::adjacent_find(path, [](const Vec3& a, const Vec3& b) { return a.x < 12 && b.x >= 12; });
      ASSERT_NE(leg, path.end());
      // Interpolates z where the leg meets x = 12. From (10, 4) to (14, 8) in x and z the share is
      // 0.5 and z is 6, which passes the chasm's limit of 7.
      EXPECT_LT(std::abs(glm::mix(leg[0], leg[1], (12 - leg[0].x) / (leg[1].x - leg[0].x)).z), trip.crossing);
    }
  }
}

TEST_F(WorldTest, NightHasNoSunAndALampReachesAsFarAsItIsLarge) {
  mainScript->lightingManager->set(LightingManager::kNight);
  // Setting 9 must be ignored, so the night chosen before it stays.
  mainScript->lightingManager->set(9);
  EXPECT_EQ(mainScript->getLighting(), LightingManager::kNight);
  EXPECT_EQ(SunLight::oneIn(scene), nullptr);

  // The lamp has to remain the last prefab of the list, since it is fetched from the back. Created
  // at scale 2, it must light twice its normal range.
  const Lamp& lamp = landscapeItemPrefabs().back().create({}, 2).get<Lamp>();
  EXPECT_FLOAT_EQ(lamp.lightSource->range, 2 * lamp.normalRange);
}

}  // namespace
}  // namespace tussle
