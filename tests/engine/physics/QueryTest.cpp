/*
 * Compares rays, shape distances, collected triangles and a sliding capsule with results worked
 * out by hand or found a second way. Where two things share a place, their layers let a query pick
 * one of them.
 */
#include "PhysicsTest.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/geometry/Separation.h"

namespace tussle {
namespace {

using Queries = PhysicsTest;

Vec3 randomVector(float size) {
  const auto any = [&] { return gameRandom().range(-size, size); };
  return {any(), any(), any()};
}

TEST_F(Queries, ARayFindsTheSurfaceOfEachShapeAndSkipsOneItStartsIn) {
  struct Case {
    std::function<void(Object&)> add;
    float distance;
    Vec3 normal;
  };
  // The target is scaled by 2 and turned by 90 degrees. The sphere's centre thus goes from z = 0.6
  // to x = 1.2 and its radius to 2, so the ray meets it at height sqrt(4 - 1.44) = 1.6, after 10 -
  // 1.6 = 8.4.
  const Case cases[] = {
      {[](Object& o) { o.add<SphereCollider>(1.0f, Vec3(0, 0, 0.6f)).setTrigger(true); }, 8.4f, {-0.6f, 0.8f, 0}},
      {[](Object& o) { o.add<CapsuleCollider>(0.5f, 3); }, 7, kUp},
      {[](Object& o) { o.add<CapsuleCollider>(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f); }, 9, kUp},
      {[](Object& o) { o.add<BoxCollider>(Vec3(1, 3, 1)); }, 7, kUp},
      {[](Object& o) { o.add<HullCollider>(wedge()); }, 9, normalized(Vec3(-1, 1, 0))}};
  Vec3 place(0);
  for (const Case& c : cases) {
    place.x += 10;
    Object& object = scene.createObject("target", {place, fromYaw(90)});
    object.setLocalScale(2);
    object.setLayer(Layer::Hard);
    c.add(object);
    // The direction is 3 long, yet distances must come out in metres and not in multiples of it.
    const Ray ray{place + kUp * 10.0f, kDown * 3.0f};
    const auto hit = raycast(ray, 20, {Layer::Hard});
    ASSERT_TRUE(hit) << place.x;
    EXPECT_EQ(&hit->collider->object(), &object);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_TRUE(isNear(hit->normal, c.normal, 1e-3f));
    EXPECT_FALSE(raycast(ray, c.distance - 0.01f, {Layer::Hard}));
    EXPECT_FALSE(raycast(ray, 20, {Layer::Ground}));
    EXPECT_FALSE(raycast({hit->point + kDown * 0.1f, kDown}, 20, {Layer::Hard}));
  }
}

TEST_F(Queries, RaysAgreeOnAHeightFieldAndItsMesh) {
  const HeightField& field = addTerrain(scene, GroundKind::HeightField, 6).get<HeightFieldCollider>().geometry();
  addTerrain(scene, GroundKind::Mesh, 6).setLayer(Layer::Hard);
  for (int i = 0; i < 300; ++i) {
    // Straight down at a grid point, where a ray could slip between triangles; then at any slant.
    const Ray ray = i < 50 ? Ray{{i * 2 - 50, 5, i % 7}, kDown}
                           : Ray{horizontal(randomVector(40)) + kUp, horizontal(randomVector(8)) + kDown};
    const auto onField = raycast(ray, 1000, {Layer::Ground});
    const auto onMesh = raycast(ray, 1000, {Layer::Hard});
    ASSERT_TRUE(onField && onMesh) << i;
    EXPECT_NEAR(onField->distance, onMesh->distance, 0.01f);
    EXPECT_NEAR(onField->point.y, field.surfaceAt(onField->point.x, onField->point.z).height, 0.005f);
  }
}

TEST_F(Queries, TheClosedFormsAgreeWithTheGeneralSearch) {
  using physics::Shape;
  const auto anyShape = [](bool box) {
    const Vec3 size = abs(randomVector(0.5f)) + 0.1f;
    Shape shape = box ? Shape::box(size) : Shape::round(size.x / 2, size.y);
    shape.center = randomVector(0.7f);
    shape.axes = glm::mat3_cast(fromEuler(randomVector(180)));
    return shape;
  };
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    // By i % 3 the pairs are round with round, round with box, and box with box.
    const Shape a = anyShape(i % 3 == 2);
    const Shape b = anyShape(i % 3 > 0);
    const float closed = separate(a, b, 10)->distance;
    // Only pairs that nearly touch or barely overlap are compared; the count after the loop shows
    // that enough of them were left.
    if (std::abs(closed) > 0.05f) continue;
    ++compared;
    EXPECT_NEAR(closed, separateBySearch(a, b, 10)->distance, i % 3 == 0 ? 0.002f : 0.04f) << i;
  }
  EXPECT_GT(compared, 200);
}

TEST_F(Queries, StaticTrianglesFaceOutwardAndLeaveOutWhatMoves) {
  Object& ramp = scene.createObject("ramp", {{5, 0, 0}, fromYaw(30)});
  ramp.add<HullCollider>(wedge());
  addBox({0, 5, 0}, {1, 2, 3}).setKinematic(true);
  addBox({});
  scene.createObject("area").add<BoxCollider>().setTrigger(true);
  float volume = 0;
  // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to the
  // solids' if all faces point outward. The wedge gives 0.5 and the kinematic box 6; the dynamic
  // box would add 1.
  for (const Triangle& t : staticTriangles({Layer::Default})) volume += dot(t[0], cross(t[1], t[2])) / 6;
  EXPECT_NEAR(volume, 0.5f + 6, 1e-3f);
}

TEST_F(Queries, TheMoverStopsAtThinWallsAndSlidesAlongThem) {
  for (const GroundKind terrain : kTerrains) {
    Scene own;
    addTerrain(own, terrain);
    Object& wall = own.createObject("wall", {{5, 0, 0}});
    wall.setLayer(Layer::Hard);
    wall.add<BoxCollider>(Vec3(0.02f, 50, 50));
    auto& mover = own.createObject("camera", {{0, 3, 0}}).add<CapsuleMover>();
    EXPECT_FALSE(mover.move({1, 0, 0}));
    // The wall's near face is at 4.99, so stopping at 4.49 leaves 0.5 between it and the capsule's
    // middle. The path is far longer than the wall is thick, so testing its end point alone would
    // miss the wall; z still gets its full 7.
    EXPECT_TRUE(mover.move({20, -20, 7}));
    EXPECT_TRUE(isNear(mover.position(), {4.49f, 0.5f, 7}, 0.01f));
  }
}

}  // namespace
}  // namespace tussle
