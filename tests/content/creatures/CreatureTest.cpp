/*
 * Checks how creature texts become definitions, how a copy rule turns a rotation into a target,
 * and how a gait moves a foot. Small texts go through creatureFrom, which sets them on a fixed
 * model and mass, and errorOf turns a thrown ContentError into a string to search. Other tests
 * load creatures by name, so a change to those content files can fail them just as a change to the
 * reader can.
 */
#include <fmt/format.h>

#include "content/creatures/Leg.h"
#include "content/creatures/reading/CreatureReader.h"
#include "content/models/Models.h"
#include "content/text/TextFile.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

using Form = CopyRule::Form;
using testing::HasSubstr;

/// On the tyrannosaur's model.
CreatureDefinition creatureFrom(const std::string& text) {
  return readCreature("test", parseStatements("model trex\nmass 100\nbody backSpine\n" + text, "test"), modelSkeleton);
}

// Catches nothing but ContentError, so another exception fails the test. When reading succeeds,
// the returned text matches none of the expected errors and the case fails.
std::string errorOf(const std::string& text) {
  try {
    creatureFrom(text);
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

TEST(CopyRule, PicksComponentsOrAnglesAsItsPlanSays) {
  const Quat pitched = fromEuler({30, 0, 0});
  EXPECT_TRUE(isNear(CopyRule{}.target(pitched), fromEuler({-30, 0, 0})));
  // Each target component reads the source at its own index in the list, times its sign. Here y
  // reads source 0 with sign 1, so a pitch of 30 comes out as a yaw of 30.
  EXPECT_TRUE(isNear(CopyRule{Form::Quaternion, {1, 0, 2}, {-1, 1, -1}}.target(pitched), fromEuler({0, 30, 0})));
  EXPECT_TRUE(isNear(CopyRule{Form::Euler, {2, 1, 0}, {-1, -1, 1}}.target(pitched), fromEuler({0, 0, 30})));
  // With two angles the Euler form negates each in place. That is not the inverse rotation, which
  // would also reverse the order of the turns.
  EXPECT_TRUE(isNear(CopyRule{Form::Euler}.target(fromEuler({30, 40, 0})), fromEuler({-30, -40, 0})));
}

TEST(CopyRule, IsUndoneForEveryRuleAlsoPastAQuarterTurn) {
  // The sources start sorted because next_permutation reports found until it wraps round to the
  // sorted order, so the loop sees all six orders.
  std::array<std::uint8_t, 3> sources{0, 1, 2};
  do {
    for (const Form form : {Form::Quaternion, Form::Euler}) {
      for (const Vec3& angles : {Vec3(25, -40, 10), Vec3(125, 5, -8), Vec3(-10, 150, 0), Vec3(5, 10, -130)}) {
        const CopyRule rule{form, sources, {-1, 1, -1}};
        const Quat wanted = fromEuler(angles);
        EXPECT_TRUE(isNear(glm::conjugate(rule.target(rule.referenceFor(wanted))), wanted, 0.1f));
      }
    }
  } while (std::ranges::next_permutation(sources).found);
}

TEST(Gait, HoldsTheStandingToeOnTheGroundAndMovesItBackAtTheGaitsSpeed) {
  const Skeleton& skeleton = modelSkeleton("trex");
  std::vector<int> bones;
  for (const char* name : {"tibiaR", "fibulaR", "footR", "footR2"}) bones.push_back(*skeleton.find(name));
  // The toe lies one kForward ahead of the last bone. The foot's box is centred half of that
  // behind it with a half size of 0.5, so the toe is on its front face.
  const Vec3 toe = horizontal(skeleton[bones.back()].position) + kForward;
  const Leg leg(skeleton, bones, Leg::Knee::AsModelled, BodyShape::box({toe - kForward * 0.5f}, Vec3(0.5f)));
  const GaitShape gait{.speed = 5, .cycle = 1.2f, .stance = 0.5f, .curl = 35};
  const float sink = gait.sinkFor(leg);

  const auto toeAt = [&](float phase) {
    std::vector<Quat> turns(skeleton.bones.size());
    leg.reach(gait.footAt(phase, leg.hipHeight(), sink), turns);
    Pose pose;
    for (const int bone : bones) {
      const Vec3 joint = skeleton[bone].position;
      // Turns the bone about its joint: move the joint to the origin, turn, move back. Multiplying
      // on the right lets the upper bones carry the turns of the lower ones, so the list must run
      // from the top of the leg to the foot.
      pose = pose * Pose{joint, turns[bone]} * Pose{-joint};
    }
    return pose * toe;
  };
  // Over the stance, half of the 1.2 cycle, the body covers 5 * 1.2 * 0.5 = 3, so the toe goes
  // from 1.5 to -1.5 about its rest place. At phase 0.2 it is at 1.5 - 1.2 = 0.3.
  for (const float phase : {0.f, 0.2f, 0.4f, 0.5f}) {
    EXPECT_TRUE(isNear(toeAt(phase), toe + Vec3(0, sink, 1.5f - gait.speed * gait.cycle * phase), 0.01f)) << phase;
  }
  for (const float phase : {0.6f, 0.75f, 0.9f}) EXPECT_GT(toeAt(phase).y, sink + 0.1f) << phase;
}

// Saved attachments name their body by these numbers.
TEST(Creatures, KeepTheBodyNumbersOfTheirPlans) {
  const std::vector<std::pair<std::string, std::map<int, std::string>>> cases{
      {"trex", {{1, "tibiaL"}, {8, "footR2"}, {11, "upperArmR"}, {16, "jaw"}, {17, "backSpine"}, {23, "tail5"}}},
      {"velociraptor", {{1, "tail1"}, {6, "footL"}, {10, "backSpine"}, {14, "armL3"}, {20, "jaw"}}},
      {"brachiosaurus", {{5, "tail5"}, {12, "backSpine"}, {17, "frontTibiaR"}, {25, "neck6"}, {27, "jaw"}}},
      {"triceratops", {{4, "backTibiaR"}, {9, "frontFootL"}, {14, "head"}, {16, "frontSpine"}, {21, "tail5"}}},
  };
  for (const auto& [name, numbers] : cases) {
    const CreatureDefinition& creature = creatureDefinition(name);
    // The largest key of a case is also the creature's count of body numbers, 23 for trex.
    // Stopping here on a mismatch keeps the lookups below inside the list, which starts at 0 while
    // the numbers start at 1.
    ASSERT_EQ(std::ssize(creature.bodyNumbers), numbers.rbegin()->first) << name;
    for (const auto& [number, body] : numbers) EXPECT_EQ(creature.bodyNumbers[number - 1], creature.findBone(body));
  }
}

TEST(Creatures, ALeftTalonIsItsRightTwinInTheMirror) {
  const auto isMirrorOf = [](const BodyShape& left, const BodyShape& right) {
    return isNear(left.halfSize, right.halfSize) && isNear(left.pose.position, mirrored(right.pose.position));
  };
  for (int design = 1; design <= 5; ++design) {
    const CreatureDefinition& left = creatureDefinition(fmt::format("custom/claw{}L", design));
    const CreatureDefinition& right = creatureDefinition(fmt::format("custom/claw{}R", design));
    EXPECT_NE(left.model, right.model);
    ASSERT_EQ(left.bones.size(), right.bones.size());
    for (std::size_t bone = 0; bone < right.bones.size(); ++bone) {
      if (!right.bones[bone].body) continue;
      EXPECT_EQ(left.bones[bone].body->mass, right.bones[bone].body->mass);
      EXPECT_TRUE(isMirrorOf(left.bones[bone].body->shape, right.bones[bone].body->shape)) << design << " " << bone;
    }
    ASSERT_EQ(left.parts.size(), right.parts.size());
    for (std::size_t part = 0; part < right.parts.size(); ++part) {
      EXPECT_TRUE(isMirrorOf(left.parts[part].shape, right.parts[part].shape))
          << design << " " << right.parts[part].name;
    }
  }
}

TEST(Creatures, KnowTheFilesThatTheyAreReadFrom) {
  EXPECT_THAT(creatureDefinition("trex2").files,
              testing::IsSupersetOf({"trex2", "trex", "plans/theropodTurnedJaw", "plans/theropod"}));
  EXPECT_THAT(planNames(),
              testing::AllOf(testing::Contains("plans/theropod"), testing::Not(testing::Contains("trex"))));
}

TEST(Creatures, ABodyTakenAwayLeavesAGapUnlessNumbersArePackedAndItsMassGoesToTheRest) {
  const std::string bodies = "body frontSpine,neck share=3\nbody head mass=20\nwithout neck\n";
  const CreatureDefinition gapped = creatureFrom(bodies + "numbers backSpine neck head");
  // The removed neck keeps its place as an empty entry, so head is still the third number. With
  // packed the gap closes and two numbers are left.
  EXPECT_THAT(gapped.bodyNumbers, testing::ElementsAre(0, std::nullopt, gapped.findBone("head")));
  EXPECT_EQ(creatureFrom(bodies + "numbers packed backSpine neck head").bodyNumbers.size(), 2u);

  // The head takes 20 of the 100. The other 80 is split by shares, 1 for backSpine and 3 for
  // frontSpine: 80 * 3 / 4 = 60.
  EXPECT_FLOAT_EQ(gapped.bones[*gapped.findBone("frontSpine")].body->mass, 60);
  // The neck that stood between them has no body now, so the head's joint passes over it.
  EXPECT_EQ(gapped.bones[*gapped.findBone("head")].body->jointedTo, gapped.findBone("frontSpine"));
}

TEST(Creatures, AVariantKeepsItsParentsDrivesAndCorpseAndALaterLineChangesWhatItNames) {
  const CreatureDefinition& parent = creatureDefinition("trex");
  const CreatureDefinition& variant = creatureDefinition("trex2");
  EXPECT_EQ(variant.drives.rows, parent.drives.rows);
  EXPECT_EQ(variant.drives[JointGroup::Legs], (JointDrive{1'000'000, 20'000}));
  const auto corpseOf = [](const CreatureDefinition& creature, std::string_view body) {
    return creature.bones[*creature.findBone(body)].body->corpseMass;
  };
  EXPECT_EQ(corpseOf(variant, "footR2"), 2);

  // Lines apply in order: the second body line changes head and leaves neck at 3, and the second
  // legs row replaces the first.
  const CreatureDefinition own =
      creatureFrom("body neck,head corpse=3\nbody head corpse=1\ndrive legs 10,1\ndrive partial 2,1\ndrive legs 20,2");
  EXPECT_EQ(corpseOf(own, "neck"), 3);
  EXPECT_EQ(corpseOf(own, "head"), 1);
  EXPECT_EQ(corpseOf(own, "backSpine"), std::nullopt);
  EXPECT_EQ(own.drives[JointGroup::Legs], (JointDrive{20, 2}));
  EXPECT_EQ(own.drives.find(JointGroup::Partial), (JointDrive{2, 1}));
  // A group without a row is not driven, and without a row for getting up the joints are left as they are.
  EXPECT_EQ(own.drives[JointGroup::Arms], (JointDrive{0, 0}));
  EXPECT_EQ(creatureFrom("").drives.find(JointGroup::Partial), std::nullopt);
}

TEST(Creatures, AProfileHasARowByGroupAndALaterLineReplacesTheRowsThatItNames) {
  using Row = DriveProfile::Row;
  const CreatureDefinition own = creatureFrom(
      "body neck,head group=head\nbody tail1 group=tail\ndrive head,tail 10,1\n"
      "drive bite:head,tail 50,5\ndrive bite:head 60,6\ndrive rake:tail 1,0");
  // The first bite line gives head and tail 50,5; the second changes head to 60,6 and leaves tail.
  // The plain rows are kept apart from the profiles, so head stays at 10,1 there.
  EXPECT_THAT(own.drives.findProfile("bite")->rows,
              testing::ElementsAre(Row{JointGroup::Head, {60, 6}}, Row{JointGroup::Tail, {50, 5}}));
  EXPECT_EQ(own.drives.profiles.size(), 2u);
  EXPECT_EQ(own.drives[JointGroup::Head], (JointDrive{10, 1}));
  EXPECT_EQ(own.drives.findProfile("claw"), nullptr);

  const CreatureDefinition& variant = creatureDefinition("triceratops2");
  EXPECT_EQ(variant.drives.profiles, creatureDefinition("triceratops").drives.profiles);
  EXPECT_EQ(variant.drives.findProfile("attack")->rows, (std::vector{Row{JointGroup::Head, {200'000, 5000}}}));
}

TEST(Creatures, WrongWordsAndDanglingNamesAreErrorsAtTheirLine) {
  const std::string clip = "animator head neck\nclip head Idle\n";
  const std::pair<std::string, std::string> cases[]{
      {"bodie neck", "test:4: a creature has no 'bodie'"},
      {"body nek", "test:4: the model has no bone 'nek'"},
      {"body neck wobble=2", "test:4: 'body' has no option 'wobble'"},
      {"body neck euler=x,x,z", "each axis once"},
      {"body neck mass=200", "leaves nothing"},
      {"numbers backSpine neck", "test:4: there is no body 'neck'"},
      {"drive legz 10,1", "test:4: expected one of"},
      {"drive none 10,1", "test:4: expected one of"},
      {"drive legs 10", "test:4: expected 2 numbers with commas between for spring,damper"},
      {"drive legs -10,1", "test:4: expected a spring and a damper of 0 or more"},
      {"drive :head 10,1", "test:4: expected a profile's own name, not a group or a state, before the ':'"},
      {"drive dead:head 10,1", "test:4: expected a profile's own name"},
      {"drive bite,legs:head 10,1", "test:4: expected a profile's own name"},
      {"drive bite: 10,1", "test:4: expected the groups of the profile after the ':'"},
      {"drive bite:partial 10,1", "test:4: expected one of"},
      {"drive head 10,1\ndrive bite:head 50,5", "test:5: the profile 'bite' drives 'head', but no joint is in it"},
      {"body neck group=head\ndrive bite:head 50,5", "test:5: the profile 'bite' drives 'head', which has no row"},
      {"body neck group=dead", "test:4: expected one of"},
      {"body neck corpse=0", "test:4: expected a number above 0 for corpse="},
      {"zone soft neck", "'neck' has no body to take a shape from"},
      {"leg hind tibia foot", "each the child of the one before"},
      {clip + "key .5 jaw=10", "test:6: 'jaw' is no bone of the animator 'head'"},
      {clip + "key .5\nkey .2", "a later time"},
      {clip + "clip head Bite then=Rest", "test:6: the animator 'head' has no clip 'Rest'"},
      {clip + "switch teeth 0 on", "'teeth' is nothing that this clip can switch"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(errorOf(text), HasSubstr(error));
}

}  // namespace
}  // namespace tussle
