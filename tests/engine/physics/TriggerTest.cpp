/*
 * Checks which trigger and contact callbacks the physics gives, to which side of a pair and how
 * often. A trigger zone of radius 2 at the origin carries a recorder; the tests place things near
 * it, step the scene and compare the notes. Notes pile up until take() empties them, so a
 * comparison covers what happened since the last take. Recorders on other objects show what the
 * far side of a pair hears.
 */
#include "PhysicsTest.h"

namespace tussle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Notes "+name" for an entry, "-name" for an exit and "!name" for a collision.
struct Recorder final : Component, ContactListener {
  void onTriggerEnter(Collider& other) override { note("+", other); }
  void onTriggerExit(Collider& other) override { note("-", other); }
  void onCollisionEnter(Collider& other) override { note("!", other); }

  void note(const char* sign, Collider& other) {
    // Noted before the reaction runs, so a callback that switches its own zone off still leaves
    // its entry.
    heard.push_back(sign + other.object().name);
    if (react) react(other);
  }
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::function<void(Collider&)> react;
};

class Triggers : public PhysicsTest {
protected:
  Triggers() { zone.setTrigger(true); }

  Object& addThing(const char* name, const Vec3& place = {}) {
    Object& thing = scene.createObject(name, {place});
    // A thing 1.5 from the centre reaches out to 1.6 and so lies wholly inside the zone.
    thing.add<SphereCollider>(0.1f);
    return thing;
  }
  std::vector<std::string> heardInAStep() {
    step();
    return recorder.take();
  }

  SphereCollider& zone = scene.createObject("zone").add<SphereCollider>(2.0f);
  // Must stay below the zone, whose object it is added to while the members are initialised.
  Recorder& recorder = zone.object().add<Recorder>();
};

TEST_F(Triggers, SwitchingOnReportsAllKindsOfThingsOnceAndSwitchingOffNothing) {
  zone.setEnabled(false);
  addThing("static");
  addThing("trigger").get<Collider>().setTrigger(true);
  addThing("kinematic").add<RigidBody>().setKinematic(true);
  addThing("otherLayer").setLayer(Layer::Gizmo);
  addThing("ignored").get<Collider>().ignore(zone);
  // About 2.6 from the centre, so beyond the 2.1 at which the spheres would touch, though inside
  // the cube around the zone.
  addThing("corner", Vec3(1.5f));
  RigidBody& sleeper = addFloating({1, 0, 0}, Vec3(0.1f));
  auto& farSide = sleeper.object().add<Recorder>();
  // Long enough for the floating box to fall asleep; the last check wants it still asleep after
  // the zone has found it twice.
  scene.runFor(2);

  // The second round shows that switching off forgets the pairs, so the same things enter afresh.
  for (int time = 0; time < 2; ++time) {
    zone.setEnabled(true);
    EXPECT_THAT(heardInAStep(), UnorderedElementsAre("+static", "+trigger", "+kinematic", "+box"));
    EXPECT_THAT(heardInAStep(), IsEmpty());
    zone.setEnabled(false);
    EXPECT_THAT(heardInAStep(), IsEmpty());
    // The far side gets its entry but no "-zone" when the zone is switched off.
    EXPECT_THAT(farSide.take(), ElementsAre("+zone"));
  }
  EXPECT_TRUE(sleeper.isSleeping());
}

TEST_F(Triggers, OnlyARealChangeOfOverlapIsReported) {
  Object& thing = addThing("thing", {1.5f, 0, 0});
  EXPECT_THAT(heardInAStep(), ElementsAre("+thing"));

  // Between two steps the zone goes and comes back, is stretched, and the thing gets a body. The
  // two still overlap at the next step, so there is neither an exit nor a second entry.
  zone.object().setActive(false);
  raycast({}, 1, LayerMask::all());
  zone.object().setActive(true);
  zone.object().setLocalScale({1, 1.5f, 1});
  thing.add<RigidBody>().setUseGravity(false);
  EXPECT_THAT(heardInAStep(), IsEmpty());

  // Even stretched by 1.5 the zone now reaches no further than 0.75, while the thing begins at
  // 1.4.
  zone.setRadius(0.5f);
  EXPECT_THAT(heardInAStep(), ElementsAre("-thing"));
  zone.object().setPosition({1, 0, 0});
  EXPECT_THAT(heardInAStep(), ElementsAre("+thing"));
  // In a step of 0.02 s this carries the thing 1 m, from 1.5 to 2.5, out of the zone around x = 1.
  thing.get<RigidBody>().setVelocity({50, 0, 0});
  EXPECT_THAT(heardInAStep(), ElementsAre("-thing"));
  thing.setPosition({1, 0, 0});
  thing.get<RigidBody>().setVelocity({});
  EXPECT_THAT(heardInAStep(), ElementsAre("+thing"));
  // Destroying a thing inside the zone gives no exit.
  destroy(thing);
  scene.runFor(0.1f);
  EXPECT_THAT(recorder.take(), IsEmpty());
}

TEST_F(Triggers, SwitchingOffInACallbackDropsTheQueuedContactsButTellsTheOtherSide) {
  auto& first = addThing("first").add<Recorder>();
  auto& second = addThing("second").add<Recorder>();
  // Two entries are queued. Whichever comes first switches the zone off, which drops the other,
  // yet the far side of the first is still told: one note on each side.
  recorder.react = [&](Collider&) { zone.setEnabled(false); };
  EXPECT_EQ(heardInAStep().size(), 1u);
  EXPECT_EQ(first.heard.size() + second.heard.size(), 1u);
}

TEST_F(Triggers, MeetInsideAUnitAndReachTheBodysObjectToo) {
  Object& unit = scene.createObject("unit");
  unit.add<CollisionGroup>();
  RigidBody& arm = addFloating({10, 0, 0});
  RigidBody& chest = addFloating({10.5f, 0, 0});
  chest.object().name = "chest";
  for (RigidBody* body : {&arm, &chest}) body->object().setParent(&unit);
  arm.object().add<FixedJoint>(&chest);
  zone.object().setPosition({10, 0, 0});
  zone.object().setParent(&arm.object());
  auto& onBody = arm.object().add<Recorder>();
  // The chest is reported although it shares the unit and a joint with the arm. The arm itself is
  // not, since the zone is part of its body.
  EXPECT_THAT(heardInAStep(), ElementsAre("+chest"));
  EXPECT_THAT(onBody.heard, ElementsAre("+chest"));
}

TEST_F(Triggers, ASolidContactIsReportedOnceWhenItTouchesAndMayChangeTheBody) {
  auto& ground = addTerrain(scene, GroundKind::HeightField).add<Recorder>();
  RigidBody& box = addBox({10, 3, 0});
  auto& onBox = box.object().add<Recorder>();
  onBox.react = [&](Collider&) {
    EXPECT_NEAR(box.position().y, 0.5f, 0.01f);
    // Changing mass and layer in the middle of a report must not make the same contact count as
    // new.
    box.setMass(20);
    box.object().setLayer(Layer::Block);
  };
  scene.runFor(3);
  // Pushes the box after it has come to rest, to show that a lasting contact is not reported
  // again.
  box.addForce({1, 0, 0});
  step(5);
  EXPECT_THAT(onBox.heard, ElementsAre("!ground"));
  EXPECT_THAT(ground.heard, UnorderedElementsAre("+zone", "!box"));
}

/// Pairs that end are kept for the next that begin: one taken up again must start afresh.
TEST_F(Triggers, ContactsThatEndAndBeginAgainAreReportedAgain) {
  auto& ground = addTerrain(scene, GroundKind::Box).add<Recorder>();
  std::vector<RigidBody*> boxes;
  for (int i = 0; i < 3; ++i) boxes.push_back(&addBox({10.0f + 2 * static_cast<float>(i), 0.6f, 0}));
  scene.runFor(1);
  EXPECT_THAT(ground.take(), ElementsAre("+zone", "!box", "!box", "!box"));
  for (int round = 0; round < 3; ++round) {
    for (RigidBody* box : boxes) box->object().setPosition(box->position() + Vec3(0, 3, 0));
    // One step in the air ends the old contacts before the boxes land again; the fall of 3 m then
    // takes about 0.8 s.
    step();
    scene.runFor(1.5f);
    EXPECT_THAT(ground.take(), ElementsAre("!box", "!box", "!box")) << "round " << round;
  }
}

}  // namespace
}  // namespace tussle
