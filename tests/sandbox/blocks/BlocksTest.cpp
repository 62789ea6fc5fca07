/*
 * Places building blocks on a flat meadow and checks how they rest, snap together, fall and open.
 * The fixture owns the scene and the table of block templates. Tests place a block, which starts
 * disabled, make it static if they want to, enable it and then let the scene run. Snapping needs
 * no running time: a ray picks a collider and its Snapper turns the hit point into a position.
 */
#include "content/landscapes/Landscapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "sandbox/blocks/BlockPrefabs.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/maps/TemplateIndices.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr int kCube = 1064;
constexpr int kWall = 1069;
constexpr int kFloor = 1075;
constexpr int kPillar = 1078;

class BlocksTest : public testing::Test {
protected:
  BlocksTest() { addLandscapeColliders(scene.createObject("Meadow"), "meadow"); }

  // The index must be one that the table holds, as the found iterator is dereferenced directly.
  const PrefabEntry& entry(int index) const { return *std::ranges::find(table, index, &PrefabEntry::index); }

  BuildingBlock& place(int index, const Vec3& position, float yaw = 0) {
    // Left disabled, so that a caller can still call setStatic() before enableBlock().
    auto& block = entry(index).create({position, fromYaw(yaw)}).get<BuildingBlock>();
    block.disableBlock();
    return block;
  }

  /// Where a tap along `ray` would put the block.
  Vec3 snap(int index, const Ray& ray, float yaw = 0) const {
    // The ray must hit a collider that carries a Snapper within 50 m: value() throws when nothing
    // is hit.
    const RayHit hit = raycast(ray, 50, kGroundLayers | LayerMask{Layer::SnapPoint}).value();
    return hit.collider->object().get<Snapper>().getSnapPosition(hit.point, 0.5f, entry(index).height,
                                                                 {blockFootprint(index), fromYaw(yaw)});
  }

  /// Stands in for a unit's main body.
  RigidBody& addBall(const Vec3& position, float mass, float radius) {
    Object& ball = scene.createObject("Ball", {position});
    ball.setLayer(Layer::MainBody);
    ball.add<SphereCollider>(radius);
    auto& body = ball.add<RigidBody>(mass);
    // Without gravity a ball stays at its height, and moves only if a test gives it a velocity or
    // something pushes it.
    body.setUseGravity(false);
    return body;
  }

  Scene scene;
  PrefabTable table = blockPrefabs();
};

TEST_F(BlocksTest, AllFortyFiveStandStillOnLevelGround) {
  std::vector<int> indices;
  std::vector<std::pair<BuildingBlock*, Pose>> blocks;
  for (const PrefabEntry& kind : table) {
    const int slot = static_cast<int>(indices.size());
    // Rows of seven, 8 m apart in x and 9 m in z. Slot 44 has column 2 and row 6, which puts it at
    // (-8, 0, 27).
    BuildingBlock& block = place(kind.index, Vec3(slot % 7 - 3, 0, slot / 7 - 3) * Vec3(8, 0, 9));
    block.enableBlock();
    blocks.emplace_back(&block, block.object().pose());
    indices.push_back(kind.index);
  }
  // adjacent_find compares neighbours only, so the list must be sorted for it to find every
  // duplicate.
  std::ranges::sort(indices);
  EXPECT_EQ(std::ranges::adjacent_find(indices), indices.end());
  ASSERT_EQ(indices.size(), 45u);
  // With no duplicates, the 44 indices from 1064 to 1107 leave no gap, so these three values pin
  // the whole set.
  EXPECT_THAT((std::array{indices[0], indices[1], indices[44]}), testing::ElementsAre(1058, 1064, 1107));

  scene.runFor(4);
  for (const auto& [block, placed] : blocks) {
    EXPECT_TRUE(isNear(block->position(), placed.position, 0.03f)) << block->object().name;
    EXPECT_TRUE(isNear(block->object().rotation(), placed.rotation, 0.5f)) << block->object().name;
  }
  // Near its place is not enough: a block that still trembles keeps its body awake.
  EXPECT_EQ(physicsCounts().awakeBodies, 0);
}

TEST_F(BlocksTest, SnapsFlushAgainstTheFaceThatWasTapped) {
  place(kWall, Vec3(0));
  // A wall is 4 m long, 3 m high and 1 m thick. The corner is thus at z 2.5, half the old wall's
  // thickness plus half the turned one's length, and at x 1.5, where its side is flush with the
  // old wall's end at 2.
  const struct {
    const char* what;
    int index;
    Ray ray;
    float yaw;
    Vec3 expected;
  } cases[] = {
      {"a wall on a wall", kWall, {{1.3f, 9, 0.2f}, kDown}, 180, {0, 3, 0}},
      {"a wall in line", kWall, {{9, 2.6f, 0.3f}, -kRight}, 0, {4, 0, 0}},
      {"a corner", kWall, {{1.9f, 1, 9}, -kForward}, 90, {1.5f, 0, 2.5f}},
      {"a cube in a cell of the top", kCube, {{0.7f, 9, 0}, kDown}, 0, {0.5f, 3, 0}},
      {"a cube half way up the side", kCube, {{-1.2f, 1.4f, -9}, kForward}, 0, {-1.5f, 1, -1}},
      {"a floor that reaches out to the tapped side", kFloor, {{0, 9, 0.4f}, kDown}, 0, {0, 3, 1.5f}},
      {"a floor across the middle", kFloor, {{0, 9, 0.05f}, kDown}, 0, {0, 3, 0}},
  };
  for (const auto& tap : cases) EXPECT_TRUE(isNear(snap(tap.index, tap.ray, tap.yaw), tap.expected, 1e-3f)) << tap.what;

  place(kFloor, {20, 0, 0});
  // The floor's edge is at x 22, and half the pillar's width makes 22.5. Along the edge, the tap
  // at 1.8 moves to 1.5, flush with the floor's corner at 2.
  EXPECT_TRUE(isNear(snap(kPillar, {{30, 0.3f, 1.8f}, -kRight}), {22.5f, 0, 1.5f}, 1e-3f));
}

TEST_F(BlocksTest, AStackStandsUntilItIsHitAndAStaticOneEvenThen) {
  const auto stack = [&](float x, bool fixed) -> Object& {
    BuildingBlock* top = nullptr;
    for (int storey = 0; storey < 3; ++storey) {
      top = &place(kWall, {x, 3.f * storey, 0});
      if (fixed) top->setStatic();
      top->enableBlock();
    }
    return top->object();
  };
  Object& loose = stack(0, false);
  Object& fixed = stack(15, true);
  scene.runFor(5);
  EXPECT_TRUE(isNear(loose.position(), {0, 6, 0}, 0.05f));
  EXPECT_EQ(fixed.find<RigidBody>(), nullptr);
  EXPECT_EQ(fixed.layer(), Layer::Hard);

  // The balls span heights 2.5 to 4.5 and so strike mostly the second storey, which begins at 3.
  // The walls watched are the top ones, at 6: the loose one must come down by more than 2 m.
  for (const float x : {0.f, 15.f}) addBall({x, 3.5f, -4}, 300, 1).setVelocity({0, 0, 7});
  scene.runFor(4);
  EXPECT_LT(loose.position().y, 4);
  EXPECT_TRUE(isNear(fixed.position(), {15, 6, 0}));
}

TEST_F(BlocksTest, AGateIsOpenWhileAnyoneIsOnASideThatOpensIt) {
  // Open means that no ground collider blocks a ray through the gateway at height 3, from z -2 to
  // z 2.
  const auto isOpen = [](float x) { return !raycast({{x, 3, -2}, kForward}, 4, kGroundLayers); };
  BuildingBlock& oneWay = place(kOneWayGateIndex, Vec3(0));
  oneWay.setStatic();
  oneWay.enableBlock();
  place(kTwoWayGateIndex, {15, 0, 0}).enableBlock();

  for (const float x : {0.f, 15.f}) addBall({x, 1, -3}, 10, 0.4f);
  scene.runFor(1);
  EXPECT_FALSE(isOpen(0));
  EXPECT_TRUE(isOpen(15));

  // Two balls on the opening side, of which one leaves first: the gate must stay open for the
  // other and close only after both are gone. The ball at z -3 stays throughout and does not hold
  // it open.
  Object& first = addBall({-1, 1, 3}, 10, 0.4f).object();
  Object& second = addBall({1, 1, 3}, 10, 0.4f).object();
  scene.runFor(1);
  first.setPosition({-1, 1, 20});
  scene.runFor(1);
  EXPECT_TRUE(isOpen(0));
  second.setPosition({1, 1, 20});
  scene.runFor(1);
  EXPECT_FALSE(isOpen(0));
  // A static wall has no body at all, but a static gate keeps one, made kinematic.
  EXPECT_TRUE(oneWay.object().get<RigidBody>().isKinematic());
}

}  // namespace
}  // namespace tussle
