#include "PhysicsTest.h"
#include "engine/core/HeapUse.h"

namespace tussle {
namespace {

class Bodies : public PhysicsTest {
protected:
  // Tens of megabytes, most of them the room of the contacts, are left when a heap is gone; `giveBack` must return
  // all but a `share` of them. On one thread, so that no worker's cache of freed blocks counts.
  void expectRoomOfAGoneHeapBack(const std::function<void()>& giveBack, std::size_t share) {
    constexpr int kHeap = 800;
    setPhysicsThreads(1);
    addTerrain(scene, GroundKind::HeightField);
    step();
    const std::size_t before = heapBytesInUse();
    std::vector<RigidBody*> heap;
    for (int i = 0; i < kHeap; ++i) heap.push_back(&addBox({0, 0.5f + 0.001f * static_cast<float>(i), 0}, Vec3(0.4f)));
    scene.runFor(1);
    for (RigidBody* box : heap) destroy(box->object());
    step();
    const std::size_t kept = heapBytesInUse() - before;
    giveBack();
    EXPECT_LT(heapBytesInUse() - before, kept / share);
    setPhysicsThreads(0);
  }
};

TEST_F(Bodies, ForcesAddUpActForOneStepAndTurnWithTheBody) {
  RigidBody& body = addFloating({}, Vec3(1), 2);
  body.setAngularDrag(0);
  body.object().setRotation(fromYaw(90));
  body.addForce({0, 100, 0});
  body.addRelativeForce({0, 0, 100});
  body.addForceAtPosition({0, 10, 0}, {1, 0, 0});
  step(2);
  EXPECT_TRUE(isNear(body.velocity(), {1, 1.1f, 0}));
  EXPECT_TRUE(isNear(body.angularVelocity(), {0, 0, 10 * 0.02f / (2.0f / 6)}, 0.001f));
}

TEST_F(Bodies, AForceAddedBeforeABodyGrowsLighterMovesItAsItWouldHaveMovedItThen) {
  // A blast reckons its push by what a body weighs; a corpse that grows light later in the frame must not fly.
  RigidBody& body = addFloating({}, Vec3(1), 100);
  body.setAngularDrag(0);
  body.addForceAtPosition({0, 5000, 0}, {1, 0, 0});
  body.setMass(0.5f);
  step();
  EXPECT_NEAR(body.velocity().y, 5000 * Clock::kDefaultFixedStep / 100, 0.01f);
  EXPECT_NEAR(body.angularVelocity().z, 5000 * Clock::kDefaultFixedStep / (100 / 6.0f), 0.05f);
  body.setMass(100);
  body.addForce({0, 5000, 0});
  step();
  EXPECT_NEAR(body.velocity().y, 2 * 5000 * Clock::kDefaultFixedStep / 100, 0.01f) << "growing heavier keeps the force";
}

TEST_F(Bodies, SpinIsCappedAndHeavyDragNeverReversesIt) {
  RigidBody& body = addFloating({});
  body.addTorque({0, 1e6f, 0});
  step();
  EXPECT_FLOAT_EQ(body.angularVelocity().y, 7);
  body.setAngularDrag(500);
  step();
  EXPECT_THAT(body.angularVelocity().y, testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(Bodies, TurnAboutTheirCenterOfMassAndMoveInWorldSpace) {
  RigidBody& body = addFloating({});
  body.setCenterOfMass({1, 0, 0});
  body.setAngularDrag(0);
  body.setAngularVelocity({0, kPi, 0});
  RigidBody& nested = body.object().addChild("nested", {{0, 5, 1}}).add<RigidBody>();
  nested.setUseGravity(false);
  Object& carried = body.object().addChild("carried", {{0, -5, 0}});
  carried.add<RigidBody>().setKinematic(true);
  const Collider& carriedShape = carried.add<SphereCollider>();
  scene.runFor(1);
  EXPECT_TRUE(isNear(body.position(), {2, 0, 0}, 0.001f));
  EXPECT_TRUE(isNear(nested.position(), {0, 5, 1}));
  EXPECT_THAT(overlapSphere({2, -5, 0}, 0.1f, LayerMask::all()), testing::ElementsAre(&carriedShape));
}

TEST_F(Bodies, EveryShapeComesToRestOnEveryGroundFromAnySpeed) {
  for (const GroundKind terrain : kTerrains) {
    Scene own;
    addTerrain(own, terrain);
    const auto drop = [&](float x, float restingHeight, auto addShape) {
      Object& object = own.createObject("dropped", {{x, 10, 0.3f}, fromEuler({0, 20, 5})});
      addShape(object);
      RigidBody& body = object.add<RigidBody>();
      body.setVelocity({0, -90, 0});
      body.setAngularDrag(5);
      return std::pair(&body, restingHeight);
    };
    const std::pair<RigidBody*, float> dropped[] = {
        drop(0, 0.05f, [](Object& o) { o.add<SphereCollider>(0.05f); }),
        drop(20, 0.2f, [](Object& o) { o.add<CapsuleCollider>(0.2f, 3, kRight); }),
        drop(40, 0.5f, [](Object& o) { o.add<BoxCollider>(); }),
        drop(-20, 0.1f, [](Object& o) { o.add<BoxCollider>(Vec3(6, 0.2f, 5)); }), drop(-40, 0.5f, [](Object& o) {
          const Bounds cube = Bounds::around({}, Vec3(0.5f));
          std::vector<Vec3> corners;
          for (int i = 0; i < 8; ++i) corners.push_back(mix(cube.min, cube.max, glm::bvec3(i & 1, i & 2, i & 4)));
          o.add<HullCollider>(std::make_shared<ConvexHull>(corners));
        })};
    own.runFor(8);
    for (const auto& [body, height] : dropped) {
      SCOPED_TRACE(fmt::format("terrain {} at {}", static_cast<int>(terrain), body->position().x));
      EXPECT_NEAR(body->position().y, height, 0.005f);
      EXPECT_TRUE(body->isSleeping());
    }
  }
}

TEST_F(Bodies, WhatSkimsTheFieldFastMeetsACliffAndDoesNotSinkIntoIt) {
  // Flat for z > -5 and 4 m up a cell later, as a canyon's wall: a pebble goes half a cell in a step at 60 m/s.
  constexpr int kSide = 21;
  constexpr float kSpacing = 2.5f;
  std::vector<float> heights;
  for (int i = 0; i < kSide * kSide; ++i) heights.push_back((i / kSide - kSide / 2) * kSpacing < -5 ? 4.f : 0.f);
  const auto field = std::make_shared<HeightField>(kSide, kSide, kSpacing, heights);
  Object& ground = scene.createObject("ground");
  ground.setLayer(Layer::Ground);
  ground.add<HeightFieldCollider>(field).setFriction(0);
  const auto skim = [&](Vec3 at, float speed, auto addShape) {
    Object& object = scene.createObject("skimming", {at});
    addShape(object);
    RigidBody& body = object.add<RigidBody>(1e-5f);
    body.setVelocity({0, 0, -speed});
    return &body;
  };
  // The last is a grain of a millimetre at the wall's foot, which touches the floor and the wall at once.
  const RigidBody* skimming[] = {
      skim({0.3f, 0.006f, 0.7f}, 60, [](Object& o) { o.add<SphereCollider>(0.005f); }),
      skim({4.1f, 0.006f, 1.9f}, 60, [](Object& o) { o.add<BoxCollider>(Vec3(0.012f)); }),
      skim({-6.2f, 0.006f, 0.1f}, 60, [](Object& o) { o.add<CapsuleCollider>(0.004f, 0.02f, kRight); }),
      skim({2.2f, 0.0005f, -4.997f}, 20, [](Object& o) { o.add<BoxCollider>(Vec3(0.001f)); })};
  float deepest[std::size(skimming)] = {};
  for (int i = 0; i < 25; ++i) {
    step();
    for (int k = 0; k < std::ssize(skimming); ++k) {
      const Vec3 at = skimming[k]->position();
      deepest[k] = std::max(deepest[k], field->surfaceAt(at.x, at.z).height - at.y);
    }
  }
  EXPECT_THAT(deepest, testing::Each(testing::Lt(0.02f))) << "metres under the ground at worst";
}

TEST_F(Bodies, FrictionHoldsOnAGentleSlopeOnly) {
  for (const float degrees : {17.0f, 23.0f}) {  // 0.6 x 0.6 holds up to 19.8
    Scene own;
    Object& ramp = own.createObject("ramp", {{}, fromYaw(30)});
    ramp.setLocalScale({20, 20 * std::tan(degrees * kDegreesToRadians), 20});
    ramp.add<HullCollider>(wedge());
    const auto hit = raycast({{0, 50, 0}, kDown}, 100, LayerMask::all());
    Object& box = own.createObject("box", {hit->point + hit->normal * 0.25f, fromToRotation(kUp, hit->normal)});
    box.add<BoxCollider>(Vec3(1, 0.5f, 1));
    const RigidBody& body = box.add<RigidBody>();
    own.runFor(2);
    const float slope = degrees * kDegreesToRadians;
    EXPECT_NEAR(length(body.velocity()), std::max(0.0f, 2 * kGravity * (std::sin(slope) - 0.36f * std::cos(slope))),
                0.05f);
  }
}

TEST_F(Bodies, AWallStandsSleepsAndFallsWhenItsBaseGoes) {
  addTerrain(scene, GroundKind::HeightField);
  std::vector<RigidBody*> blocks;
  for (int i = 0; i < 50; ++i) blocks.push_back(&addBox({i % 5, i / 5 + 0.5f, 0}, Vec3(1), 100));
  scene.runFor(5);
  EXPECT_EQ(physicsCounts().awakeBodies, 0);
  EXPECT_TRUE(isNear(blocks.back()->position(), {4, 9.5f, 0}, 0.06f));

  for (int i = 0; i < 5; ++i) destroy(blocks[i]->object());
  scene.runFor(0.75f);
  EXPECT_NEAR(blocks.back()->position().y, 8.5f, 0.12f) << "it neither hangs in the air nor bounces";
}

/// Counts the contacts that begin, on whatever carries it.
struct ContactCount final : Component, ContactListener {
  void onCollisionEnter(Collider&) override { ++heard; }
  static inline int heard = 0;
};

TEST_F(Bodies, AHeapOnOneSpotCostsInProportionToItsBodiesAndStillStandsOnTheGround) {
  constexpr int kHeap = 800;
  addTerrain(scene, GroundKind::HeightField);
  std::vector<RigidBody*> heap;
  for (int i = 0; i < kHeap; ++i) {
    heap.push_back(&addBox({0, 0.5f + 0.001f * static_cast<float>(i), 0}, Vec3(0.4f), 10));
    heap.back()->object().add<ContactCount>();
  }
  ContactCount::heard = 0;
  step();
  // Each of two that begin to touch hears it. Every box with every other would be 639,200.
  EXPECT_LT(ContactCount::heard, kHeap * 200);
  scene.runFor(1);
  const auto lowest = std::ranges::min(heap, {}, [](const RigidBody* box) { return box->position().y; });
  EXPECT_GT(lowest->position().y, 0.1f) << "nothing in the heap goes through the ground";
}

// Within seconds the list of contact events too: it held the heap's 65,536 for a megabyte and a half.
TEST_F(Bodies, WhenAHeapIsGoneTheSolverGivesBackItsRoomWithinSeconds) {
  expectRoomOfAGoneHeapBack([&] { scene.runFor(6); }, 50);
}

// At once, the bookkeeping of the step that still held the heap is left: it goes with the next step.
TEST_F(Bodies, HandedBackAtOnceTheRoomOfAGoneHeapIsFreed) {
  expectRoomOfAGoneHeapBack([] { handBackPhysicsRoom(); }, 10);
}

TEST_F(Bodies, AMeshsRidgeCarriesAPlankAndItsWallStopsAPuck) {
  addTerrain(scene, GroundKind::HeightField).get<Collider>().setFriction(0);
  Object& mould = scene.createObject("mould");
  mould.add<BoxCollider>(Vec3(0.4f, 2, 6));
  std::vector<Vec3> corners;
  std::vector<std::uint32_t> indices;
  for (const Triangle& t : staticTriangles({Layer::Default})) corners.insert(corners.end(), t.begin(), t.end());
  while (indices.size() < corners.size()) indices.push_back(indices.size());
  mould.setActive(false);
  scene.createObject("wall").add<MeshCollider>(std::make_shared<TriangleMesh>(corners, indices));

  RigidBody& plank = addBox({0, 1.5f, 0}, {3, 0.1f, 0.5f});
  RigidBody& puck = addBox({-2, 0.04f, 2}, {0.3f, 0.08f, 0.3f});
  puck.setVelocity({20, 0, 0});
  Object& ball = scene.createObject("ball", {{0.3f, 1.5f, -2}});
  ball.add<SphereCollider>(0.3f);
  ball.add<RigidBody>();
  scene.runFor(2);
  EXPECT_TRUE(isNear(plank.position(), {0, 1.05f, 0}, 0.02f));
  EXPECT_LT(puck.position().x, -0.34f);
  EXPECT_NEAR(puck.position().y, 0.04f, 0.01f);
  EXPECT_GT(ball.position().x, 1) << "it rolls off the edge";
}

TEST_F(Bodies, ASleeperTakesItsShareOfABlowAndIsPushedByAKinematicBody) {
  RigidBody& sleeper = addFloating({});
  scene.runFor(2);
  ASSERT_TRUE(sleeper.isSleeping());
  RigidBody& bullet = addFloating({-2.3f, 0, 0}, Vec3(0.2f));
  bullet.setContinuousCollision(true);
  bullet.setVelocity({150, 0, 0});
  step(2);
  EXPECT_NEAR(sleeper.velocity().x, 75, 2);

  sleeper.setVelocity({});
  sleeper.object().setPosition({0, 20, 0});
  RigidBody& door = addBox({-3, 20, 0});
  door.setKinematic(true);
  scene.runFor(2);
  door.object().setPosition({-0.7f, 20, 0});
  scene.runFor(0.5f);
  EXPECT_GT(sleeper.position().x, 0.29f);
  EXPECT_EQ(door.position(), Vec3(-0.7f, 20, 0));
}

/// Presses its body down at every step, which keeps awake what that body presses on.
struct Press final : Component {
  void fixedUpdate() override { object().get<RigidBody>().addForce(force); }
  Vec3 force{0, -1, 0};
};

// A corpse that sleeps under a heavy block which stays awake is held still, and bears all that presses on the block.
// When it wakes, its limbs must not take the push that held the block up with their few hundred grams.
TEST_F(Bodies, ASleeperUnderAHeavyBlockWakesWithoutBeingThrown) {
  addTerrain(scene, GroundKind::Box);
  Object& corpse = scene.createObject("corpse");
  corpse.add<CollisionGroup>();
  std::vector<RigidBody*> limbs;
  for (int i = 0; i < 4; ++i) {
    RigidBody& limb = addBox({0.3f * static_cast<float>(i), 0.05f, 0}, {0.3f, 0.1f, 0.1f}, 0.2f);
    limb.object().setParent(&corpse);
    if (!limbs.empty()) limb.object().add<ConfigurableJoint>(limbs.back()).setDrive({1, 0.5f});
    limb.useCorpseInertia();
    limbs.push_back(&limb);
  }
  scene.runFor(3);
  ASSERT_TRUE(limbs[0]->isSleeping());
  const RigidBody& block = addFloating({0.45f, 0.6f, 0}, Vec3(1), 200);
  Press& press = addFloating({0.45f, 1.35f, 0}, Vec3(0.5f)).object().add<Press>();
  scene.runFor(3);
  ASSERT_TRUE(limbs[0]->isSleeping()) << "under a calm block it sleeps again";
  ASSERT_FALSE(block.isSleeping());
  press.force = {0, -5000, 0};
  scene.runFor(0.5f);
  ASSERT_TRUE(limbs[0]->isSleeping());

  // The first step after waking is where a guess from the still footing would act.
  limbs[0]->addForce({0, 0, 0.1f});
  step();
  for (const RigidBody* limb : limbs) EXPECT_LT(length(limb->velocity()), 1) << "metres a second";
}

TEST_F(Bodies, CollidersGoUpOrTurnStaticWhenTheirBodyIsDestroyed) {
  RigidBody& outer = addBox({});
  RigidBody& inner = addBox({3, 0, 0});
  inner.object().setParent(&outer.object());
  const Collider& collider = inner.object().get<Collider>();
  destroy(inner);
  step();
  EXPECT_EQ(collider.attachedBody(), &outer);
  EXPECT_NEAR(outer.worldCenterOfMass().x, 1.5f, 1e-4f);

  destroy(outer);
  const RigidBody& lid = addBox({3, 2, 0});
  scene.runFor(1);
  EXPECT_EQ(collider.attachedBody(), nullptr);
  EXPECT_NEAR(lid.position().y, collider.position().y + 1, 0.01f);
}

/// A light rod carried by a body is solid, but it is no part of the body's spread of mass.
TEST_F(Bodies, AColliderThatShapesNoMassKeepsTheCenterAndInertiaAndIsStillSolid) {
  RigidBody& body = addFloating({});
  step();
  const float inertia = body.inertia();
  auto& rod = body.object().addChild("rod").add<CapsuleCollider>(Vec3(0, 0, 1), Vec3(0, 0, 3), 0.2f);
  rod.setShapesMass(false);
  step();
  EXPECT_TRUE(isNear(body.worldCenterOfMass(), {}, 1e-4f));
  EXPECT_FLOAT_EQ(body.inertia(), inertia);

  body.setKinematic(true);
  const RigidBody& lid = addBox({0, 2, 2}, Vec3(0.5f));
  scene.runFor(1);
  EXPECT_GT(lid.position().y, 0.3f) << "it fell through the rod";

  rod.setShapesMass(true);
  step();
  EXPECT_GT(body.worldCenterOfMass().z, 0.3f);
}

// A body that carries a joint far from itself turns about it as though its mass lay that far out, alive or dead; the
// bodies that inherit its floor keep what they would have had.
TEST_F(Bodies, ARadiusOfGyrationHoldsInDeathAndIsNotInherited) {
  RigidBody& foot = addFloating({}, Vec3(0.2f), 2);
  RigidBody& toe = addFloating({0.5f, 0, 0}, Vec3(0.2f), 2);
  toe.inheritInertiaFloor(foot, 1);
  foot.setLeastGyrationRadius(1);
  step();
  EXPECT_FLOAT_EQ(foot.inertia(), 2) << "its mass at that radius";
  EXPECT_LT(toe.inertia(), 0.1f);
  foot.useCorpseInertia();
  step();
  EXPECT_FLOAT_EQ(foot.inertia(), 2);
  foot.setLeastGyrationRadius(0);
  step();
  EXPECT_LT(foot.inertia(), 0.1f);
}

TEST_F(Bodies, GroupsLayersAndIgnoredPairsLetThingsThrough) {
  Object& unit = scene.createObject("unit");
  unit.add<CollisionGroup>();
  const std::function<void(Object&, Object&)> ways[] = {
      [&](Object& a, Object& b) { a.setParent(&unit), b.setParent(&unit); },
      [](Object& a, Object&) { a.setLayer(Layer::SnapPoint); },
      [](Object& a, Object& b) { a.get<Collider>().ignore(b.get<Collider>()); },
      [](Object& a, Object& b) { a.add<SpringJoint>(&b.get<RigidBody>()); }, [](Object&, Object&) {}};
  float place = 0;
  for (const auto& way : ways) {
    RigidBody& a = addFloating({place += 10, 0, 0});
    RigidBody& b = addFloating({place, 0.5f, 0});
    way(a.object(), b.object());
    step(5);
    EXPECT_EQ(b.position().y > 0.5f, &way == &ways[4]) << place;
  }
}

TEST_F(Bodies, WhatIsNotFiniteIsRefusedAsAFault) {
  addTerrain(scene, GroundKind::Box);
  RigidBody& body = addBox({0, 0.5f, 0});
  auto& joint = addBox({0, 1.5f, 0}).object().add<ConfigurableJoint>(&body);
  const Vec3 bad(0, NAN, 0);
  const std::function<void()> abuses[] = {[&] { body.addForce(bad); },
                                          [&] { body.addRelativeTorque(Vec3(INFINITY)); },
                                          [&] { body.setVelocity(bad); },
                                          [&] { body.setAngularVelocity(Vec3(1e30f)); },
                                          [&] { body.setMass(NAN); },
                                          [&] { body.object().setPosition(bad); },
                                          [&] {
                                            joint.setDrive({NAN, 1});
                                          },
                                          [&] {
                                            joint.setTargetRotation({NAN, 0, 0, 0});
                                          },
                                          [&] {
                                            raycast({bad, kDown}, 1, kGroundLayers);
                                          }};
  for (const auto& abuse : abuses) {
    const CapturedLog log;
    abuse();
    step();
    EXPECT_EQ(log.faults.size(), 1u) << &abuse - abuses;
    EXPECT_TRUE(isNear(joint.position(), {0, 1.5f, 0}, 0.01f));
    EXPECT_TRUE(isNear(body.position(), {0, 0.5f, 0}, 0.01f));
  }
}

}  // namespace
}  // namespace tussle
