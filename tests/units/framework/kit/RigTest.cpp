/*
 * Builds creatures from short texts and checks how their rigs pose, switch and stiffen. Each test
 * writes only the lines that matter to it, and the fixture adds common drives, builds the rig
 * without gravity and lets it go. The tests then play clips through an animator, run the scene so
 * that the joints can follow, and compare the turn of the bodies with the angles in the text.
 * Joint strength is read back from the drives themselves.
 */
#include "units/framework/kit/Rig.h"

#include "content/creatures/reading/CreatureReader.h"
#include "content/models/Models.h"
#include "content/text/TextFile.h"
#include "engine/animation/Animator.h"
#include "engine/core/Folders.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/body/PoseCopier.h"

namespace tussle {
namespace {

// Must match the first drive line of the table below, as tests compare restored joints with this
// spring.
constexpr JointDrive kStiff{100'000, 2000};
/// After the creature's own lines, so that it takes the place of the table of what it extends.
constexpr std::string_view kDrives =
    "\ndrive arms,legs,feet,spine,tail,head 100000,2000\ndrive partial 300,3\ndrive tempBreak 200,2\ndrive dead 100,1";

/// A creature adrift without gravity.
struct Adrift {
  explicit Adrift(const std::string& text)
      : creature(readCreature("test", parseStatements(text + std::string(kDrives), assetsFolder() / "creatures/test"),
                              modelSkeleton)) {
    Object& root = scene.createObject("root");
    // The root stays inactive until the rig is built, its inertia floor set and its gravity off,
    // so that the creature does not start half prepared or begin to fall.
    root.setActive(false);
    root.add<CollisionGroup>();
    rig = Rig::build(root, creature);
    rig->mainBody().setInertiaFloor(100);
    for (RigidBody* body : root.findAllInChildren<RigidBody>()) body->setUseGravity(false);
    root.setActive(true);
  }

  /// From the bind pose, relative to the parent, in the model's axes: as a clip gives it.
  Quat turnOf(std::string_view name) const {
    // A body's rotation times the inverse of its bind rotation is its turn since the bind pose.
    // Taking the parent's turn off that leaves the joint's own bend: if both have turned alike,
    // the result is no turn at all. The bone must exist and have a parent.
    const auto inModel = [&](int bone) {
      return rig->bone(bone).rotation() * glm::conjugate(creature.bones[bone].bind.rotation);
    };
    const int bone = *creature.findBone(name);
    return glm::conjugate(inModel(*creature.bones[bone].parent)) * inModel(bone);
  }

  CreatureDefinition creature;
  Scene scene;
  Ref<Rig> rig;
};

TEST(Rig, ABoneTakesThePoseThatItsClipAsksWhateverItsCopyRuleAxesAndStart) {
  struct Case {
    std::string creature;
    std::string animator;
    std::string bone;
  };
  const std::string rex = "extend plans/theropodTurnedJaw\nmodel trex\nbody jaw drive=10000,200\n";
  const Case cases[]{
      {rex, "legs", "fibulaL"},
      {rex, "arms", "upperArmL"},
      {rex, "head", "jaw"},
      {rex + "body frontSpine axes=0,90,0\nbody neck axes=0,-90,-90\n", "head", "neck"},
      {rex + "body neck2 axes=0,90,0\nwithout head jaw\n", "head", "head"},
      {"extend plans/theropodStiffToes\nmodel trex\n", "legs", "footR2"},
      {"extend plans/cerapodEuler\nmodel triceratops\n", "arms", "frontFootR"},
      {"extend plans/sauropod\nmodel brachiosaurus\n", "tail", "tail2"},
      {"extend plans/humanTurnedArms\nmodel legionnaire\n", "arms", "upperArmR"},
  };
  for (const auto& [creature, animator, bone] : cases) {
    // The clip follows the case's own lines. For the first case it reads "clip legs Bent
    // fibulaL=100,-15,20", and the same three angles are expected of every bone, whatever its
    // axes.
    Adrift adrift(creature + fmt::format("mass 100\nclip {} Bent {}=100,-15,20", animator, bone));
    adrift.rig->animator(animator).crossFade("Bent", 0.2f);
    adrift.scene.runFor(2);
    EXPECT_TRUE(isNear(adrift.turnOf(bone), fromEuler({100, -15, 20}), 1)) << creature << bone;
  }
}

TEST(Rig, StartsInItsFirstClipsAndMirrorsOthers) {
  Adrift adrift(
      "extend trex\nclip arms ArmsIdle upperArm=-40,20,0\nclip arms Left upperArmL=10,30,40\nclip arms Right "
      "mirror=Left");
  // No frame has run yet, so the first clip's pose is there from the start. The clip names the arm
  // without a side, and the left one takes it with y and z negated: -40,20,0 becomes -40,-20,0.
  EXPECT_TRUE(isNear(adrift.turnOf("upperArmL"), fromEuler({-40, -20, 0}), 0.1f));
  adrift.rig->animator("arms").play("Right");
  adrift.scene.runFor(1);
  // The mirror moves the left arm's 10,30,40 to the right arm as 10,-30,-40. The left arm, which
  // the mirrored clip does not turn, returns to its bind pose.
  EXPECT_TRUE(isNear(adrift.turnOf("upperArmR"), fromEuler({10, -30, -40}), 1));
  EXPECT_TRUE(isNear(adrift.turnOf("upperArmL"), Quat(), 1));
}

TEST(Rig, AnInterruptedClipLeavesNothingSwitchedOn) {
  Adrift adrift("extend trex\ntrigger blow head off\nclip head Strike\nswitch blow .2 on .9 off");
  Animator& head = adrift.rig->animator("head");
  head.play("Strike");
  adrift.scene.runFor(0.1f);
  EXPECT_FALSE(adrift.rig->object("blow").isActive());
  adrift.scene.runFor(0.3f);
  EXPECT_TRUE(adrift.rig->object("blow").isActive());
  // The clip is left at about 0.4, after its switch on at .2 and before its switch off at .9, so
  // its own off is never reached. The trigger must go off although the fade of 0.5 s has barely
  // begun.
  head.crossFade("HeadIdle", 0.5f);
  adrift.scene.runFor(0.04f);
  EXPECT_FALSE(adrift.rig->object("blow").isActive());
}

TEST(Rig, WithoutItsCopierAJointSeeksTheDeadPoseOrElseKeepsItsLast) {
  Adrift adrift("extend trex\nbody neck give=90,90,90\npose dead jaw=30\nclip head Nod neck=25");
  adrift.rig->animator("head").play("Nod");
  adrift.scene.runFor(0.1f);
  destroy(adrift.rig->poseCopier());
  adrift.scene.runFor(0.1f);
  // With the copier gone, this clip must not move the joints: the neck keeps the 25 degrees it had
  // from Nod, while the jaw, which the dead pose names, goes to 30.
  adrift.rig->animator("head").play("HeadLeft2");
  adrift.scene.runFor(1);
  EXPECT_TRUE(isNear(adrift.turnOf("neck"), fromEuler({25, 0, 0}), 1));
  EXPECT_TRUE(isNear(adrift.turnOf("jaw"), fromEuler({30, 0, 0}), 1));
}

TEST(Rig, ADeadJointIsLeftWhereItIsAndBendsNoFurtherThanItsGive) {
  Adrift adrift(
      "extend trex\nbody neck give=10,10,10\npose dead neck=0\nclip head Nod neck=40\ndrive limp:head 0,2000");
  adrift.rig->animator("head").play("Nod");
  adrift.scene.runFor(1);
  destroy(adrift.rig->poseCopier());
  adrift.rig->strength().apply(adrift.rig->driveProfile("limp"));
  const auto bendUnder = [&](float torque) {
    for (int step = 0; step < 100; ++step) {
      // Equal and opposite torques on the two bodies bend the joint between them without turning
      // the creature as a whole. Each call starts from the bend that the one before left.
      adrift.rig->body("neck").addRelativeTorque(kRight * torque);
      adrift.rig->body("frontSpine").addRelativeTorque(kRight * -torque);
      adrift.scene.runFor(Clock::kDefaultFixedStep);
    }
    return anglesAboutAxes(adrift.turnOf("neck")).x;
  };
  EXPECT_NEAR(bendUnder(0), 40, 2);
  // The neck died at 40, beyond its give of 10 about a dead pose of 0. That bend becomes the limit
  // on its side, so a push outwards gains nothing, while a push the other way stops at the usual
  // -10.
  EXPECT_NEAR(bendUnder(5000), 40, 2);
  EXPECT_NEAR(bendUnder(-5000), -10, 2);
}

TEST(Rig, GroupedJointsFollowTheStrengthControlUntilDeath) {
  Adrift adrift("extend trex\ndrive bite:head,tail 7,7\ndrive bite:tail 8,8");
  JointStrengthControl& strength = adrift.rig->strength();
  const DriveProfile& bite = adrift.rig->driveProfile("bite");
  const auto spring = [&](std::string_view joint) { return adrift.rig->joint(joint).drive().spring; };
  // Read before any profile is applied. The jaw must end with this spring, untouched by what
  // happens to the head's group.
  const float ownSpring = spring("jaw");

  strength.restoreLimbsStrengthPartial();
  strength.apply(bite);
  EXPECT_EQ(spring("tibiaL"), 300);
  // Where a profile has two lines for a group, the later one wins: the tail gets 8 and the head
  // keeps 7. The legs, which the profile does not name, stay at the partial 300.
  EXPECT_EQ(spring("neck"), 7);
  EXPECT_EQ(spring("tail3"), 8);
  strength.restoreLimbsStrength();
  EXPECT_EQ(spring("neck"), kStiff.spring);

  // A stiffened profile outlasts a fall and a rise, until it is taken off.
  strength.stiffen(bite);
  strength.breakLimbsTemporarily();
  strength.restoreLimbsStrength();
  EXPECT_EQ(spring("neck"), 7);
  strength.restore(bite);
  EXPECT_EQ(spring("tail3"), kStiff.spring);

  // From here the creature counts as dead: no restoring or applying lifts the neck above the dead
  // drive's 100. Only the temporary break still changes it, to 200.
  strength.breakAllLimbs();
  strength.restoreLimbsStrength();
  strength.restoreLimbsStrengthPartial();
  strength.apply(bite);
  strength.restoreGroup(JointGroup::Head);
  EXPECT_EQ(spring("neck"), 100);
  strength.breakLimbsTemporarily();
  EXPECT_EQ(spring("neck"), 200);
  EXPECT_EQ(spring("jaw"), ownSpring);
}

TEST(Rig, ANameThatTheCreatureLacksThrows) {
  Adrift adrift("extend trex");
  EXPECT_THROW(adrift.rig->body("jawBite"), ContentError);
  EXPECT_THROW(adrift.rig->object("wing"), ContentError);
  // One state that the animator lacks is enough to throw, even beside one that it has.
  EXPECT_THROW(adrift.rig->requireStates("head", {"HeadIdle", "LegsIdle"}), ContentError);
  EXPECT_THROW(adrift.rig->driveProfile("bite"), ContentError);
}

}  // namespace
}  // namespace tussle
