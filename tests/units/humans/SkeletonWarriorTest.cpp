/*
 * These tests place a skeleton in a fresh arena, advance the simulation by hand and then read its
 * state back. One follows an ordinary attack on a dummy; the other two break joints by destroying
 * them and look at aim points, damage zones and the pieces left under the root. Nothing changes
 * between calls to run or runUntil, so each break or kill is followed by some simulated time
 * before the checks.
 */
#include <fmt/format.h>
#include <algorithm>

#include "engine/physics/Joint.h"
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/humans/SkeletonWarrior.h"

namespace tussle {
namespace {

using Fight = SkeletonWarrior::Fight;

// Matches by name, so "tibiaL" looks for a point called "tibiaLAim". Empty references in the list
// are skipped before their name is read.
bool isAimedAt(const IAnimal& unit, std::string_view bone) {
  return std::ranges::any_of(unit.animalInfo->damagePositions, [&](const Ref<Object>& point) {
    return point && point->name == fmt::format("{}Aim", bone);
  });
}

TEST(SkeletonWarrior, RunsInAndHacksAtAnEnemyOnItsFloor) {
  lab::Arena arena;
  const Ref<IAnimal> skeleton = arena.place(kSkeletonWarrior, {});
  const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 8}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(skeleton, Fight::Close); }, 5));
  EXPECT_TRUE(arena.runUntil([&] { return damageTo(*dummy) > 0; }, 20));
}

TEST(SkeletonWarrior, ALostLegIsNoLongerAimedAtNorHurtButALostRightArmIs) {
  lab::Arena arena;
  const Ref<IAnimal> skeleton = arena.place(kSkeletonWarrior, {});
  arena.startBattle();
  arena.run(1.5f);
  Object& root = skeleton->object();
  destroy(root.findDescendant("tibiaL")->get<ConfigurableJoint>());
  destroy(root.findDescendant("upperArmR")->get<ConfigurableJoint>());
  arena.run(1.1f);
  EXPECT_FALSE(isAimedAt(*skeleton, "tibiaL"));
  EXPECT_TRUE(isAimedAt(*skeleton, "tibiaR"));
  // The test broke only the tibia's joint, so the missing fibula joint shows that the loss carries
  // on down the leg.
  EXPECT_FALSE(root.findDescendant("fibulaL")->find<ConfigurableJoint>());
  // Read after the limbs are gone, so whatever losing them may cost does not blur the comparison.
  const float health = skeleton->damageProcessorScript->health;
  for (const std::string_view zone : {"tibiaLZone", "fibulaLZone"})
    root.findDescendant(zone)->get<DamageTaker>().dealDirectDamage(50, {});
  EXPECT_EQ(skeleton->damageProcessorScript->health, health);
  // This arm was broken off in the same way as the leg, yet its zone must still pass damage on.
  root.findDescendant("upperArmRZone")->get<DamageTaker>().dealDirectDamage(50, {});
  EXPECT_LT(skeleton->damageProcessorScript->health, health);
}

TEST(SkeletonWarrior, FallsApartAtDeathWithHisHandsAndFeetLooseUnderHisRoot) {
  lab::Arena arena;
  const Ref<IAnimal> skeleton = arena.place(kSkeletonWarrior, {});
  arena.startBattle();
  arena.run(1);
  // A leg lost in life must not trouble the break-up.
  Object& root = skeleton->object();
  destroy(root.findDescendant("tibiaR")->get<ConfigurableJoint>());
  arena.run(1.1f);
  skeleton->kill();
  arena.run(0.1f);
  // fibulaR hangs below the tibia that was broken in life, so both legs are covered.
  for (const std::string_view bone : {"tibiaL", "fibulaR", "upperArmL", "lowerArmR", "upperSpine", "head"})
    EXPECT_FALSE(root.findDescendant(bone)->find<ConfigurableJoint>()) << bone;
  EXPECT_FALSE(root.findDescendant("head")->find<RigidBody>());
  for (const std::string_view bone : {"handL", "handR", "footL", "footR"}) {
    const Object& piece = *root.findDescendant(bone);
    EXPECT_EQ(piece.parent(), &root) << bone;
    EXPECT_FLOAT_EQ(piece.get<RigidBody>().mass(), 0.5f) << bone;
  }
}

}  // namespace
}  // namespace tussle
