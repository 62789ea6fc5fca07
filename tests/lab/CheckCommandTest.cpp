#include "content/creatures/CreatureDefinition.h"
#include "engine/scene/Scene.h"
#include "lab/commands/Commands.h"
#include "lab/units/PlayedStates.h"
#include "support/TestSupport.h"
#include "units/dinosaurs/TRex.h"
#include "units/framework/kit/Rig.h"

namespace tussle::lab {
namespace {

TEST(Assets, AllLoadWithoutError) {
  EXPECT_EQ(checkCommand().run(), 0);
}

TEST(PlayedStates, AreFoundInSourceButNotInCommentsOrNamesOfOtherThings) {
  EXPECT_THAT(
      stateNamesIn("play(low ? \"Bite2\" : kRoar);  // \"Old\"\n kRoar = \"Roar\"; addChild(\"Grip\"); body(\"jaw\");"),
      testing::ElementsAre("Bite2", "Roar"));
}

TEST(PlayedStates, ABodyWithoutTheClipsOfAUnitsFightIsFoundOut) {
  Scene scene;
  Object& root = scene.createObject("Miscast");
  root.setActive(false);
  root.add<TRex>();
  Rig::build(root, creatureDefinition("velociraptor"));
  const std::set<std::string> missing = missingStates(root);
  EXPECT_THAT(missing, testing::IsSupersetOf({"HeadBite3", "HeadShake", "LegsCrouchLow"}));
  EXPECT_FALSE(missing.contains("LegsCrouch"));
}

}  // namespace
}  // namespace tussle::lab
