/*
 * Puts whole soldiers through standing, running, dying, changes to their bodies and a mass fight,
 * and checks that they stay on their feet and that their joints stay closed. Tests that repeat a
 * run give each round a scene of its own, so that one round's bodies cannot disturb the next.
 */
#include "PhysicsTest.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

using Ragdolls = PhysicsTest;

TEST_F(Ragdolls, StandStillOnEveryKindOfGround) {
  for (const GroundKind terrain : kTerrains) {
    Scene own;
    addTerrain(own, terrain);
    Soldier& soldier = Soldier::create(own, {{0.1f, 0, 0}, fromYaw(17)});
    own.runFor(2);
    const Vec3 settled = soldier.position();
    own.runFor(10);
    EXPECT_EQ(soldier.falls, 0);
    EXPECT_TRUE(isNear(soldier.position(), settled, 0.02f));
    // The hips are built at 1.06 with straight legs of 0.88. Standing legs are bent to 0.96 of
    // that, about 0.845, which lowers the hips by 0.035 to about 1.025.
    EXPECT_NEAR(settled.y, 1.02f, 0.03f);
    EXPECT_LT(jointGaps().at(0), 0.005f);
  }
}

TEST_F(Ragdolls, RunAndTurnWithoutTrippingOnSeams) {
  const std::pair<GroundKind, float> grounds[] = {{GroundKind::Box, 0},
                                                  {GroundKind::HeightField, 0},
                                                  {GroundKind::Mesh, 0},
                                                  {GroundKind::HeightField, 0.6f},
                                                  {GroundKind::Mesh, 0.6f}};
  for (const auto& [terrain, hills] : grounds) {
    SCOPED_TRACE(fmt::format("terrain {}, hills {}", static_cast<int>(terrain), hills));
    Scene own;
    addTerrain(own, terrain, hills);
    std::vector<Soldier*> runners;
    for (int i = 0; i < 16; ++i) {
      const Quat outward = fromYaw(i * 22.5f);
      // The runners stand on a circle of radius 9, facing along it, while their goals lie straight
      // outward, so each must turn by 90 degrees as it sets off. The phases keep their strides out
      // of step.
      runners.push_back(&Soldier::create(own, {outward * kForward * 9.0f, outward * fromYaw(90)}, i * 0.137f));
      runners.back()->goal = outward * kForward * 1000.0f;
    }
    own.runFor(2);
    for (Soldier* runner : runners) runner->gait = Soldier::Gait::Run;
    own.runFor(15);
    for (const Soldier* runner : runners) {
      EXPECT_EQ(runner->falls, 0);
      EXPECT_NEAR(length(runner->position()), 9 + 14.3f * 4.1f, 6);
    }
    EXPECT_LT(std::ranges::max(jointGaps()), 0.03f);
  }
}

TEST_F(Ragdolls, CorpsesFallAsleepAndWakeWhenStruck) {
  addTerrain(scene, GroundKind::HeightField, 0.6f);
  std::vector<Soldier*> corpses;
  for (int i = 0; i < 8; ++i) {
    corpses.push_back(&Soldier::create(scene, {{i * 6.0f, 0, 0}, fromYaw(i * 45.0f)}));
    // Speed grows with height, as in a body toppling about its feet: 1 m up gives 2 m/s.
    for (RigidBody* body : corpses.back()->bodies) body->setVelocity(kForward * body->position().y * 2.0f);
    corpses.back()->die();
  }
  scene.runFor(12);
  EXPECT_EQ(physicsCounts().awakeBodies, 0);
  EXPECT_LT(corpses[0]->position().y, 0.4f);

  addBox(corpses[0]->position() + kUp * 1.5f, Vec3(0.5f));
  scene.runFor(0.7f);
  // The 15 bodies of the struck corpse and the box; the other corpses, 6 m or more away, must
  // sleep on.
  EXPECT_EQ(physicsCounts().awakeBodies, 16);
}

TEST_F(Ragdolls, SurviveAMassChangeAndTheSplitOfABody) {
  addTerrain(scene, GroundKind::Box);
  Soldier& soldier = Soldier::create(scene, {});
  RigidBody& head = *soldier.bodies[2];
  Object& helmet = head.object().addChild("helmet", {{0, 0.3f, 0}});
  const Collider& shell = helmet.add<SphereCollider>(0.1f);
  scene.runFor(1);
  EXPECT_EQ(shell.attachedBody(), &head);

  const float inertia = soldier.hips().inertia();
  soldier.hips().setMass(50);
  EXPECT_FLOAT_EQ(soldier.hips().inertia(), inertia * 25);
  scene.runFor(1);
  soldier.hips().setMass(2);
  // A body of its own takes the helmet's collider away from the head, whose centre of mass must
  // return to its own shape's, 1.71 - 1.58 = 0.13 above the neck.
  RigidBody& loose = helmet.add<RigidBody>();
  loose.setVelocity({3, 0, 0});
  for (int i = 0; i < 50; ++i) {
    step();
    ASSERT_LT(length(soldier.hips().velocity()), 1);
  }
  EXPECT_EQ(shell.attachedBody(), &loose);
  EXPECT_NEAR(helmet.position().y, 0.1f, 0.01f);
  EXPECT_TRUE(isNear(head.worldCenterOfMass(), head.object().toWorldPoint({0, 0.13f, 0})));
  EXPECT_EQ(soldier.falls, 0);
  EXPECT_LT(jointGaps().at(0), 0.003f);
}

TEST_F(Ragdolls, MeleeHoldsTogetherAndIsTheSameOnAnyNumberOfThreads) {
  const auto fight = [](int threads) {
    setPhysicsThreads(threads);
    // Every run must draw the same random numbers, or the placing of the soldiers would differ
    // before the threads could matter.
    seedRandom(7);
    Scene own;
    addTerrain(own, GroundKind::HeightField);
    const Melee melee(own, 80);
    own.runFor(4);
    std::vector<float> gaps = jointGaps();
    std::ranges::sort(gaps);
    EXPECT_LT(gaps.at(76), 0.08f);
    int entries = 0;
    for (const Soldier* soldier : melee.teams[0]) entries += soldier->triggerEntries;
    EXPECT_GT(entries, 0);
    return std::pair(physicsHash(), entries);
  };
  const auto alone = fight(1);
  for (const int threads : {2, 4, 8, 14, 0}) EXPECT_EQ(fight(threads), alone) << threads;
}

}  // namespace
}  // namespace tussle
