/*
 * Checks where objects are in the world as they are moved, scaled, given other parents or driven
 * by the physics. Most tests set a place on one object and read it on its children. Simulated
 * objects keep their place when a simulated parent moves, but follow when a script moves one above
 * them.
 */
#include "Probe.h"

namespace tussle {
namespace {

TEST_F(SceneTest, ChildrenFollowAndReparentingKeepsWorldPoseAndScale) {
  Object& body = scene.createObject("body");
  Object& hook = body.addChild("hook", {{0, 0, 1}});
  EXPECT_TRUE(isNear(hook.position(), {0, 0, 1}));
  body.setLocalScale(2);
  body.setPose({{1, 0, 0}, fromYaw(90)});
  // One ahead, doubled by the scale and turned to the right by the yaw: 1 + 2 = 3.
  EXPECT_TRUE(isNear(hook.position(), {3, 0, 0}));

  Object& other = scene.createObject("other", {{0, 5, 0}, fromEuler({30, 40, 50})});
  other.setLocalScale(4);
  hook.setParent(&other);
  // Without a parent, local and world pose are the same, so nothing may move.
  other.setLocalPose(other.pose());
  EXPECT_TRUE(isNear(hook.position(), {3, 0, 0}));
  EXPECT_TRUE(isNear(hook.rotation(), fromYaw(90)));
  EXPECT_TRUE(isNear(hook.scale(), Vec3(2)));

  const CapturedLog log;
  // Would make a loop, as the hook hangs on it; it is refused with a fault.
  other.setParent(&hook);
  EXPECT_EQ(log.faults.size(), 1u);
  EXPECT_EQ(other.parent(), nullptr);
}

TEST_F(SceneTest, TheZeroQuaternionActsAsTheIdentityButIsStoredUnchanged) {
  Object& filler = scene.createObject("body", {{}, fromYaw(90)}).addChild("filler");
  filler.setLocalRotation(quatXyzw(0, 0, 0, 0));
  EXPECT_EQ(filler.localRotation(), quatXyzw(0, 0, 0, 0));
  EXPECT_TRUE(isNear(filler.forward(), kRight));
}

TEST_F(SceneTest, NestedSimulatedObjectsMoveInWorldSpaceButFollowAScript) {
  Object& root = scene.createObject("root");
  Object& hip = root.addChild("hip");
  Object& leg = hip.addChild("leg", {{0, -1, 0}});
  Object& zone = hip.addChild("zone", {{0, 1, 0}});
  hip.setSimulated(true);
  leg.setSimulated(true);

  hip.setSimulatedPose({{2, 0, 0}});
  EXPECT_TRUE(isNear(leg.position(), {0, -1, 0}));
  // The leg stays at x = 0 while the hip goes to 2, so its local x becomes -2.
  EXPECT_TRUE(isNear(leg.localPosition(), {-2, -1, 0}));
  EXPECT_TRUE(isNear(zone.position(), {2, 1, 0}));

  root.setPosition({0, 0, 10});
  EXPECT_TRUE(isNear(leg.position(), {0, -1, 10}));
  EXPECT_TRUE(isNear(zone.position(), {2, 1, 10}));
}

TEST_F(SceneTest, SimulatedObjectsAreDrawnBetweenStepsUntilTheyRest) {
  Probe& mover = addProbe("body");
  Object& body = mover.object();
  Object& gun = body.addChild("gun", {{0, 1, 0}});
  body.setSimulated(true);
  mover.actions["step"] = [&] { body.setSimulatedPose({body.position() + kRight}); };
  // One step of 0.02 s leaves 0.005 s, a quarter of a step, so the gun is drawn a quarter of the
  // way.
  scene.runFrame(0.025f);
  EXPECT_TRUE(isNear(gun.drawPose().position, {0.25f, 1, 0}));

  mover.actions.clear();
  frame();
  // No pose was set in this step, so the gun is drawn where the body stands.
  EXPECT_TRUE(isNear(gun.drawPose().position, {1, 1, 0}));
}

}  // namespace
}  // namespace tussle
