/*
 * Checks joints against results worked out by hand: each test hangs or links bodies, runs the
 * scene for a set time, and compares the pose, speed or gap reached with a formula or a limit. The
 * arms built by the fixture start level, so gravity turns them about their pivots with mass *
 * kGravity * length / 2. A joint measures its targets and limits from the pose at which it was
 * connected.
 */
#include "PhysicsTest.h"

namespace tussle {
namespace {

class Joints : public PhysicsTest {
protected:
  /// A level arm along z that pivots at its object's origin, on the world.
  template <class Kind>
  Kind& addArm(float mass = 1, float length = 1) {
    // Each arm starts 10 further along x, so several can swing in one scene without touching. The
    // box reaches from the origin to +z, which puts the centre of mass length / 2 from the pivot.
    Object& arm = scene.createObject("arm", {{place_ += 10, 0, 0}});
    arm.add<BoxCollider>(Vec3(length / 5, length / 5, length), Vec3(0, 0, length / 2));
    arm.add<RigidBody>(mass).setAngularDrag(2);
    auto& joint = arm.add<Kind>();
    joint.connectToWorld();
    return joint;
  }
  static RigidBody& bodyOf(const Joint& joint) { return joint.object().get<RigidBody>(); }
  static float sagOf(const Joint& joint) { return std::asin(-joint.object().forward().y); }

private:
  float place_ = 0;
};

TEST_F(Joints, ALoadedArmSagsAsItsSpringSays) {
  struct Case {
    float mass, length;
    JointDrive drive;
  };
  const Case cases[] = {{0.5f, 0.3f, {10, 0.5f}}, {3, 0.5f, {400, 50}},  {1, 0.6f, {500, 25}}, {60, 1.4f, {2000, 100}},
                        {60, 1.4f, {1e4, 1e3}},   {4, 0.9f, {5e4, 1e3}}, {300, 2, {1e6, 2e4}}, {0.8f, 2, {1e6, 0}}};
  for (const Case& c : cases) {
    auto& joint = addArm<ConfigurableJoint>(c.mass, c.length);
    joint.setDrive(c.drive);
    scene.runFor(4);
    // At rest the spring's torque, spring * sag, equals the load's, whose lever shortens with the
    // cosine of the sag. The first case gives 0.5 * kGravity * 0.15 / 10 = 0.0075 * kGravity
    // radians before the cosine. Comparing the ratio lets one tolerance fit sags of very different
    // size.
    const float expected = c.mass * kGravity * c.length / 2 * std::cos(sagOf(joint)) / c.drive.spring;
    EXPECT_NEAR(sagOf(joint) / expected, 1, 0.05f) << c.drive.spring;
  }
}

TEST_F(Joints, ADriveReachesTheInverseOfItsTargetFromTheRestPose) {
  const Quat rest = fromEuler({10, 70, 0});
  const Quat turn = fromEuler({40, -100, 25});
  // A quaternion and its negative are the same turn, so both targets must lead to one pose.
  for (const Quat& target : {turn, -turn}) {
    auto& joint = addArm<ConfigurableJoint>();
    joint.object().setRotation(rest);
    // Connecting again makes the turned pose the rest pose; addArm connected the arm while it was
    // still unturned.
    joint.connectToWorld();
    joint.setDrive({1e5, 1e3});
    joint.setTargetRotation(target);
    scene.runFor(1);
    EXPECT_TRUE(isNear(joint.object().rotation(), rest * glm::conjugate(turn), 0.1f));
  }
}

TEST_F(Joints, ADamperCreepsAndAWeakMaximumForceGivesWay) {
  auto& damped = addArm<ConfigurableJoint>();
  damped.setDrive({0, 20});
  auto& weak = addArm<ConfigurableJoint>();
  weak.setDrive({1e6, 1e3, 2});
  scene.runFor(0.5f);
  // Without a spring the arm turns at torque / damper, here kGravity / 2 / 20 radians a second.
  // After half a second the sag is still small enough to take the lever as constant.
  EXPECT_NEAR(sagOf(damped), 0.5f * kGravity / 2 / 20, 0.01f);
  // The load's torque of kGravity / 2 exceeds the maximum of 2, so even this stiff spring cannot
  // hold the arm.
  EXPECT_GT(sagOf(weak), 0.5f);
}

TEST_F(Joints, AStiffChainOfTwentyFourLightBodiesStaysCalm) {
  addTerrain(scene, GroundKind::Box);
  scene.createObject("snake").add<CollisionGroup>();
  RigidBody* last = nullptr;
  std::vector<ConfigurableJoint*> joints;
  for (int i = 0; i < 24; ++i) {
    RigidBody& link = addBox({0, 0.1f, i * 0.3f}, {0.2f, 0.2f, 0.3f}, 0.5f);
    link.object().setParent(scene.root().findChild("snake"));
    link.setInertiaFloor(0.1f);
    if (last) joints.push_back(&link.object().add<ConfigurableJoint>(last));
    last = &link;
  }
  for (ConfigurableJoint* joint : joints) {
    joint->setDrive({1e6, 1e5});
    joint->setTargetRotation(fromYaw(5));
  }
  scene.runFor(6);
  EXPECT_LT(jointGaps().at(0), 0.005f);
  EXPECT_LT(length(last->velocity()), 0.2f);
  EXPECT_NEAR(angleBetween(joints[10]->object().forward(), joints[11]->object().forward()), 5, 1);
}

TEST_F(Joints, AStiffArmSwungFarInOneStepStaysInOnePiece) {
  // An ape's arm, whose pose jumps by two radians between two steps: its bodies turn so far in one step that moving
  // each along a straight line would tear them apart.
  struct Limb {
    float mass, inertia;
  };
  constexpr Limb kLimbs[] = {{36, 20}, {6.3f, 6.7f}, {5.4f, 2.2f}, {2.7f, 0.74f}};
  constexpr float kLength = 0.4f;
  scene.createObject("ape").add<CollisionGroup>();
  RigidBody* last = nullptr;
  std::vector<ConfigurableJoint*> joints;
  for (int i = 0; i < std::ssize(kLimbs); ++i) {
    RigidBody& limb = addBox({0, 2, i * kLength}, {0.15f, 0.15f, kLength}, kLimbs[i].mass);
    limb.object().setParent(scene.root().findChild("ape"));
    limb.setUseGravity(false);
    limb.setInertiaFloor(kLimbs[i].inertia);
    auto& joint = limb.object().add<ConfigurableJoint>(last);
    if (!last) joint.connectToWorld();
    joint.setAnchor({0, 0, -kLength / 2});
    joint.setDrive({5e5, 50});
    joints.push_back(&joint);
    last = &limb;
  }
  scene.runFor(0.2f);
  joints[1]->setTargetRotation(fromEuler({0, 117, 0}));
  float widest = 0;
  float fastest = 0;
  for (int i = 0; i < 20; ++i) {
    step();
    // Read after each step, because a gap that opens in mid-swing may have closed again by the
    // end.
    widest = std::max(widest, std::ranges::max(jointGaps()));
    fastest = std::max(fastest, length(last->velocity()));
  }
  EXPECT_GT(fastest, 10) << "the swing is violent";
  EXPECT_LT(widest, 0.04f);
}

TEST_F(Joints, ABiteHoldsBelowItsBreakForceAndBreaksAboveIt) {
  RigidBody& jaw = addBox({0, 3, 0}, Vec3(0.3f), 50);
  jaw.setInertiaFloor(40);
  jaw.object().add<FixedJoint>().connectToWorld();
  Soldier& prey = Soldier::create(scene, {{0.1f, 1.5f, 0.2f}, fromYaw(40)});
  // A disabled soldier no longer balances or moves its limbs, so it hangs from the bite as a dead
  // load.
  prey.setEnabled(false);
  RigidBody& chest = *prey.bodies[1];
  const Pose bitten = chest.object().pose();
  const Ref<ConfigurableJoint> bite = chest.object().add<ConfigurableJoint>();
  bite->setMotion(JointMotion::Locked);
  bite->setBreakForce(1000);
  bite->setConnectedBody(&jaw);
  chest.setMass(50);
  const float weight = 58.1f * kGravity;

  scene.runFor(2);
  // The whole soldier hangs from its chest, so the bite carries weight and pull together. The pull
  // grows by 5 a step, so that no sudden load breaks the bite early.
  for (float pull = 0; weight + pull < 950; pull += 5) {
    chest.addForce(kDown * pull);
    step();
  }
  ASSERT_TRUE(bite);
  EXPECT_TRUE(isNear(chest.position(), bitten.position, 0.01f));
  EXPECT_TRUE(isNear(chest.rotation(), bitten.rotation, 1));
  for (int i = 0; i < 5; ++i) {
    chest.addForce(kDown * (1050 - weight));
    step();
  }
  EXPECT_FALSE(bite);
  // The one left is the chest's own joint to the hips, which must outlast the bite.
  EXPECT_EQ(chest.object().findAll<ConfigurableJoint>().size(), 1u);
}

TEST_F(Joints, ABiteThatTearsLoosePassesOnNoMoreThanItsBreakForce) {
  constexpr float kBreakForce = 1000;
  constexpr float kMass = 9;
  const Vec3 size(0.3f, 0.3f, 0.6f);
  // The most that kBreakForce, acting for one step, can change the victim's speed: force * step /
  // mass.
  const float speed = kBreakForce * Clock::kDefaultFixedStep / kMass;
  // A jaw jerked at once to a speed, or a spin, at which the bite cannot carry its victim along; the bite holds the
  // victim at its middle, or by its end, where it must also hold the victim's turn.
  struct Case {
    float jerk, spin, reach;
  };
  float place = 0;
  for (const Case& c : {Case{10, 0, 0}, Case{60, 0, 0}, Case{0, 40, 0}, Case{20, 40, 0.3f}, Case{60, 0, 0.3f}}) {
    RigidBody& jaw = addFloating({place += 10, 0, 0}, Vec3(0.5f), 200);
    RigidBody& victim = addFloating({place, 0, 0.6f}, size, kMass);
    const Ref<ConfigurableJoint> bite = victim.object().add<ConfigurableJoint>(&jaw);
    bite->setAnchor({0, 0, -c.reach});
    bite->setMotion(JointMotion::Locked);
    bite->setBreakForce(kBreakForce);
    step();
    jaw.setVelocity(kUp * c.jerk);
    jaw.setAngularVelocity(kRight * c.spin);
    step();
    EXPECT_FALSE(bite) << c.jerk << " " << c.spin << " " << c.reach;
    EXPECT_LE(length(victim.velocity()), speed * 1.01f) << c.jerk << " " << c.spin << " " << c.reach;
    // The middle's speed plus the spin times half the box's diagonal is an upper bound for the
    // speed of each corner.
    const float fastestCorner = length(victim.velocity()) + length(victim.angularVelocity()) * length(size) / 2;
    EXPECT_LT(fastestCorner, 2 * speed) << c.jerk << " " << c.spin << " " << c.reach << ": nor set spinning";
  }
}

TEST_F(Joints, HoldOnlyWhileBothBodiesAreThere) {
  RigidBody& hook = addBox({0, 5, 0});
  hook.setKinematic(true);
  RigidBody& load = addBox({});
  auto& joint = load.object().add<FixedJoint>();
  step(10);
  const Vec3 caught = load.position();
  EXPECT_LT(caught.y, -0.1f);

  joint.setConnectedBody(&hook);
  step(10);
  EXPECT_TRUE(isNear(load.position(), caught, 0.001f));
  hook.object().setActive(false);
  EXPECT_FALSE(joint.isHolding());
  hook.object().setActive(true);
  scene.runFor(2);
  // The load must be asleep here, so that its fall below shows that destroying the hook wakes it.
  EXPECT_TRUE(load.isSleeping());

  destroy(hook.object());
  step(10);
  EXPECT_LT(load.position().y, caught.y - 0.1f);
}

TEST_F(Joints, LockingAgainReturnsToTheFirstPose) {
  auto& joint = addArm<ConfigurableJoint>();
  const Pose rest = joint.object().pose();
  joint.setMotion(JointMotion::Free);
  bodyOf(joint).setAngularVelocity({3, 1, 2});
  scene.runFor(0.4f);
  EXPECT_GT(joint.gap(), 0.5f);
  // Locking pulls the arm back to the pose it was connected at; it does not freeze the pose it has
  // fallen to.
  joint.setMotion(JointMotion::Locked);
  scene.runFor(1);
  EXPECT_TRUE(isNear(joint.position(), rest.position, 0.001f));
  EXPECT_TRUE(isNear(joint.object().rotation(), rest.rotation, 0.1f));
}

TEST_F(Joints, AngularLimitsStopAFallAndAStrongDrive) {
  auto& falling = addArm<ConfigurableJoint>();
  auto& driven = addArm<ConfigurableJoint>();
  // Ranges are in degrees about x, y and z. Gravity turns a level arm about +x, so the fall ends
  // at 30. A target of yaw 100 drives towards its inverse, yaw -100, and so stops at -45.
  for (auto* joint : {&falling, &driven}) joint->setAngularLimits({-10, 30}, {-45, 20}, {});
  driven.setDrive({1e6, 1e3});
  driven.setTargetRotation(fromYaw(100));
  scene.runFor(2);
  EXPECT_TRUE(isNear(falling.object().rotation(), angleAxis(30, kRight), 1));
  EXPECT_TRUE(isNear(driven.object().rotation(), fromYaw(-45), 1));
}

TEST_F(Joints, AHingeKeepsItsAxisItsLimitsAndItsMotorsSpeed) {
  auto& hinge = addArm<HingeJoint>();
  // The axis is upright, so gravity has no torque about it and the hinge itself must keep the arm
  // level.
  hinge.setAxis(kUp);
  hinge.setLimits(JointRange{-5, 60});
  hinge.setMotor(JointMotor{.targetVelocity = 200, .force = 50});
  scene.runFor(1);
  EXPECT_TRUE(isNear(hinge.object().rotation(), fromYaw(60), 2));
  hinge.setLimits({});
  scene.runFor(5);
  EXPECT_TRUE(isNear(bodyOf(hinge).angularVelocity(), kUp * 200.0f * kDegreesToRadians, 0.05f));
  EXPECT_NEAR(sagOf(hinge), 0, 0.02f);
}

TEST_F(Joints, LinearSpringsStretchByTheirLoad) {
  RigidBody& glove = addBox({}, Vec3(1), 2);
  auto& slider = glove.object().add<ConfigurableJoint>();
  slider.connectToWorld();
  slider.setMotion(JointMotion::Locked);
  // Only y may move: freely for 0.5, then against a spring that stretches by 2 * kGravity / 700
  // under the load. The locked x must take up the glove's sideways speed.
  slider.setLinearMotion(JointMotion::Locked, JointMotion::Limited, JointMotion::Locked);
  slider.setLinearLimit(0.5f);
  slider.setLinearLimitSpring({700, 20});
  glove.setVelocity({5, 0, 0});
  RigidBody& hook = addBox({5, 0, 0}, Vec3(1), 2);
  auto& rope = hook.object().add<SpringJoint>();
  rope.connectToWorld();
  rope.setSpring({50, 10});
  scene.runFor(4);
  EXPECT_TRUE(isNear(glove.position(), {0, -0.5f - 2 * kGravity / 700, 0}, 0.003f));
  EXPECT_NEAR(hook.position().y, -2 * kGravity / 50, 0.01f);
  rope.setSpring({500, 50});
  scene.runFor(2);
  EXPECT_NEAR(hook.position().y, -2 * kGravity / 500, 0.003f);
}

}  // namespace
}  // namespace tussle
