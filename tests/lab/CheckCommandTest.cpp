/*
 * Checks the content that units are built from: that the assets load, that a unit is refused on a
 * body lacking its clips, and that the reports of unused clips, drive profiles and sounds are
 * right. For clips and profiles, each test makes a table with a single prefab whose build function
 * asks for one known thing. What it asks for must be absent from the report, and known others must
 * be in it. Sounds are checked without a table.
 */
#include "content/creatures/CreatureDefinition.h"
#include "content/sounds/Sounds.h"
#include "content/text/ContentError.h"
#include "engine/scene/Scene.h"
#include "lab/commands/Commands.h"
#include "lab/units/Unused.h"
#include "support/TestSupport.h"
#include "units/dinosaurs/TRex.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/kit/Rig.h"

namespace tussle::lab {
namespace {

using testing::Contains;
using testing::Not;

TEST(Assets, AllLoadWithoutError) {
  EXPECT_EQ(checkCommand().run(), 0);
}

TEST(ClipTable, AUnitOnABodyWithoutTheClipsOfItsFightIsRefused) {
  Scene scene;
  Object& root = scene.createObject("Miscast");
  root.setActive(false);
  // The tyrannosaur's fight needs clips that the velociraptor's body does not have. The mismatch
  // must come out while the unit is built, not in the middle of a fight.
  EXPECT_THROW(buildCreature(root.add<TRex>(), "velociraptor"), ContentError);
}

TEST(Unused, AreTheClipsThatNoTableNamesBesidesHowTheCreatureStandsAndDies) {
  // The template requires one state of the head, so HeadAttack counts as used, while HeadJawsOpen
  // and LegsRun must be reported.
  const PrefabTable table{{.index = 1, .name = "raptorBody", .build = [](Object& root) {
                             Rig::build(root, creatureDefinition("velociraptor")).requireStates("head", {"HeadAttack"});
                           }}};
  const Unused unused = unusedClips(table);
  const auto& animators = creatureDefinition("velociraptor").animators;
  // The total also counts the clips in use, so it has to exceed the number of names.
  EXPECT_GT(unused.total, unused.names.size());
  EXPECT_THAT(unused.names, Not(Contains("velociraptor head HeadAttack")));
  EXPECT_THAT(unused.names, Contains("velociraptor head HeadJawsOpen"));
  EXPECT_THAT(unused.names, Not(Contains(testing::EndsWith(" Dead"))));
  for (const auto& animator : animators) {
    // The first state of an animator is how the creature stands. It is in use without any table
    // naming it, just like the clips called Dead.
    const std::string first = animator.clips->states().front().clip.name;
    EXPECT_THAT(unused.names, Not(Contains(fmt::format("velociraptor {} {}", animator.name, first))));
  }
  EXPECT_THAT(unused.names, Contains("velociraptor legs LegsRun"));
}

TEST(Unused, DriveProfilesAreThoseThatNoTemplateAsksFor) {
  const PrefabTable table{{.index = 1, .name = "wyvernBody", .build = [](Object& root) {
                             Rig::build(root, creatureDefinition("wyvern")).driveProfile("bite");
                           }}};
  const Unused unused = unusedDriveProfiles(table);
  // The total covers the profile that is asked for as well: bite is used, and fly and rake make up
  // the three.
  EXPECT_EQ(unused.total, 3u);
  EXPECT_THAT(unused.names, testing::UnorderedElementsAre("wyvern fly", "wyvern rake"));
}

TEST(Unused, SoundsAreThoseThatNeitherCodeNorACreatureNames) {
  const Unused unused = unusedSounds();
  EXPECT_EQ(unused.kind, "sound recipes");
  EXPECT_THAT(unused.names, Not(Contains("trex_attack"))) << "a unit's voice";
  EXPECT_THAT(unused.names, Not(Contains("bite_big"))) << "the tyrannosaur's jaw";
  // A reported name that is no sound at all would point to a mistake in the report itself.
  for (const std::string& name : unused.names) EXPECT_TRUE(hasSound(name)) << name;
  EXPECT_LT(unused.names.size(), unused.total);
}

}  // namespace
}  // namespace tussle::lab
