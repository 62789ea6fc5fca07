/*
 * Follows a hive and its twelve bugs from the moment they are placed, through the battle, to their
 * rest after a win. The hive hands its settings to the bugs while the arena runs before the
 * battle; it dies as the battle begins, and the bugs fight on alone. The tests therefore collect
 * the bugs through bugsOf while the hive still exists, and afterwards work on that list. Distances
 * between bugs and hive are taken on the ground plane, so height does not count.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "shell/Util.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/beasts/SwarmBug.h"
#include "units/beasts/SwarmBugHive.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

constexpr int kHive = 86;

// Copies the hive's bugs into Refs of its own, so the list outlives the hive and an entry turns
// false once its bug is gone. The cast throws if the unit is not a hive.
std::vector<Ref<SwarmBug>> bugsOf(const IAnimal& hive) {
  const auto& bugs = dynamic_cast<const SwarmBugHive&>(hive).bugs();
  return {bugs.begin(), bugs.end()};
}

TEST(Swarm, AHiveHandsEachOfItsTwelveBugsItsTeamAndSettingsAtTheirOwnSize) {
  lab::Arena arena;
  // Every setting differs from the plain hive's, so one that fails to reach the bugs shows up.
  IAnimal& hive = arena.place(kHive, {0, 0, 0}, 0,
                              {.team = 2,
                               .aiOverride = AnimalPropsOverride::kGuard,
                               .detectionRange = 40,
                               .healthMultiplier = 2,
                               .damageMultiplier = 3,
                               .scale = 2});
  arena.run(0.2f);
  const std::vector<Ref<SwarmBug>> bugs = bugsOf(hive);
  ASSERT_EQ(bugs.size(), 12u);
  for (const Ref<SwarmBug>& bug : bugs) {
    ASSERT_TRUE(bug);
    EXPECT_EQ(bug->object().parent(), hive.object().parent()) << "it hangs beside the hive";
    EXPECT_EQ(bug->getTeam(), 2);
    EXPECT_EQ(bug->defaultIdleState, AIMode::IDLE);
    const AnimalPropsOverride& props = bug->getPropsOverride();
    EXPECT_EQ(props.getMaxDetectionRange(), 40);
    EXPECT_EQ(props.getHPMultiplier(), 2);
    EXPECT_EQ(props.getDamageMultiplier(), 3);
    // Scale is the one setting that is not passed on: the hive is placed at 2, yet the bug stays
    // at 1 both in its settings and in its actual size.
    EXPECT_EQ(props.getScale(), 1);
    EXPECT_NEAR(bug->object().scale().x, 1, 1e-4f);
    EXPECT_EQ(bug->getPrefabIndex(), 0) << "a map never stores it";
    EXPECT_FALSE(bug->rigidBodyControlScript->prefabsManager) << "nothing is attached to it";
  }
  EXPECT_EQ(hive.getAnimalMass(), SwarmBugHive::kMass);
  // The hive and its twelve bugs are all registered as units: 1 + 12 = 13.
  EXPECT_EQ(IAnimal::getAnimalRegister().size(), 13u);
}

TEST(Swarm, AHiveDeletedBeforeTheBattleTakesItsBugsButOneThatDiesInItLeavesThemBe) {
  lab::Arena arena;
  IAnimal& deleted = arena.place(kHive, {-10, 0, 0});
  IAnimal& fighting = arena.place(kHive, {10, 0, 0});
  arena.run(0.2f);
  // Both lists must be taken before the first hive is destroyed, since it can no longer be asked
  // for its bugs afterwards.
  const std::vector<Ref<SwarmBug>> goners = bugsOf(deleted);
  const std::vector<Ref<SwarmBug>> fighters = bugsOf(fighting);
  destroy(deleted.object());
  arena.run(0.1f);
  EXPECT_TRUE(std::ranges::none_of(goners, [](const Ref<SwarmBug>& bug) { return static_cast<bool>(bug); }));

  const Ref<IAnimal> hive = fighting;
  arena.startBattle();
  arena.run(0.3f);
  EXPECT_FALSE(hive) << "it dies as the battle begins";
  // Exactly the second hive's twelve: the bugs of the deleted hive must not be counted among the
  // living.
  EXPECT_EQ(SwarmBug::aliveBugs(), 12);
  EXPECT_TRUE(std::ranges::all_of(fighters, [](const Ref<SwarmBug>& bug) { return bug && bug->isAIOn(); }));
}

/// A hive whose foot stands where level ground meets a slope, so that its ring of bugs runs into the slope on one side.
TEST(Swarm, EachBugStartsOnTheGroundAtItsOwnPlaceBesideAHiveOnASlope) {
  constexpr float kSlope = 35;
  const float rise = std::tan(kSlope * kDegreesToRadians);
  // Height of the ground at a place: flat where x is negative, rising with the slope where it is
  // positive. At 35 degrees the rise is about 0.70, so at x = 1 the ground lies 0.70 high.
  const auto groundAt = [&](const Vec3& place) { return std::max(0.f, place.x * rise); };
  for (const float scale : {0.5f, 1.f}) {
    lab::Arena arena;
    const Quat tilt = angleAxis(kSlope, kForward);
    // The box is 10 thick and its centre lies 5 below the origin along its own tilted axis, so its
    // top face passes through the hive's foot.
    Object& slope = arena.scene().createObject("Slope", {tilt * kDown * 5.f, tilt});
    slope.setLayer(Layer::Ground);
    slope.add<BoxCollider>(Vec3(40, 10, 40));
    IAnimal& hive = arena.place(kHive, {0, 0, 0}, 0, {.scale = scale});
    // Just long enough for the bugs to be put in place, so that what is measured is where they
    // start.
    arena.run(0.04f);
    for (const Ref<SwarmBug>& bug : bugsOf(hive)) {
      const Vec3 root = bug->object().position();
      const Vec3 body = bug->mainRigidBody->position();
      // The ring has a radius of 1.1 and does not shrink with the hive; 0.01 is allowed for
      // rounding.
      EXPECT_GE(Util::getDistance2D(root, hive.object().position()), 1.09f) << "clear of the nest, at any size";
      EXPECT_LT(Util::getDistance2D(body, root), 0.05f) << "its body starts where its root stands";
      EXPECT_NEAR(root.y, groundAt(root), 0.01f) << "on the ground";
      // The ground is taken under the body itself, because on the slope even a small sideways
      // offset from the root changes the height.
      EXPECT_GT(body.y, groundAt(body) + 0.1f) << "above it";
    }
  }
}

TEST(Swarm, BugsLeaveTheHiveHoverDiveAndBiteWithNoMoreThanFiveHumming) {
  lab::Arena arena;
  IAnimal& hive = arena.place(kHive, {0, 0, 0});
  const Ref<IDamageTakerProcessor> enemy =
      arena.place(kLegionnaire, {0, 0, 15}, 180, {.team = 2}).damageProcessorScript;
  arena.startBattle();
  const std::vector<Ref<SwarmBug>> bugs = bugsOf(hive);
  int mostHumming = 0;
  // The callback samples the sound during the battle and keeps the highest count. Only sources
  // that play and loop are counted, so short single sounds do not matter.
  const lab::BattleReport report = lab::watchBattle(arena.scene(), 20, [&] {
    int humming = 0;
    for (const AudioSource* source : arena.scene().root().findAllInChildren<AudioSource>()) {
      humming += source->isPlaying() && source->loops();
    }
    mostHumming = std::max(mostHumming, humming);
  });
  // The bugs have prefab index 0, as the first test checks, so their states are filed under 0 and
  // not under the hive's number.
  EXPECT_THAT(report.fightStates.at(0), testing::ElementsAre(1, 2, 3, 4));
  EXPECT_LT(enemy->health, enemy->actualInitHealth);
  EXPECT_EQ(report.faults, 0);
  // Without this lower bound a swarm that made no sound at all would pass the limit of five.
  EXPECT_GT(mostHumming, 0);
  EXPECT_LE(mostHumming, 5);
}

/// Bugs that win come home from all sides at once, and must slow down over the hive: a bug that stops its lift there
/// at speed coasts on past it, and would fly home and overshoot again and again.
TEST(Swarm, BugsThatHaveWonFlyHomeAndSettleOverTheirHive) {
  constexpr float kHome = 2;
  for (const int seed : {1, 2, 3}) {
    lab::Arena arena(seed);
    IAnimal& hive = arena.place(kHive, {0, 0, 0});
    const Ref<IAnimal> enemy = arena.place(kLegionnaire, {0, 0, 12}, 180, {.team = 2});
    arena.startBattle();
    // Holds the hive's object and not the unit, because the unit goes soon after the battle begins
    // while its place is still needed to the end of the test.
    const Ref<Object> nest = hive.object();
    const std::vector<Ref<SwarmBug>> bugs = bugsOf(hive);
    ASSERT_TRUE(arena.runUntil([&] { return !enemy; }, 60)) << seed;
    // A bug that has died counts as home, otherwise one loss would keep the wait from ever
    // succeeding.
    const auto isHome = [&](const Ref<SwarmBug>& bug) {
      return !bug || Util::getDistance2D(bug->getHeightReferencePos(), nest->position()) <= kHome;
    };
    const auto isFlyingHome = [](const Ref<SwarmBug>& bug) {
      return bug && bug->subState == static_cast<int>(SwarmBug::Rest::FlyingHome);
    };
    bool flewHome = false;
    EXPECT_TRUE(arena.runUntil(
        [&] {
          // Remembers whether any bug really flew home; bugs that had won close to the hive could
          // meet the distance check without that.
          flewHome = flewHome || std::ranges::any_of(bugs, isFlyingHome);
          return std::ranges::all_of(bugs, isHome);
        },
        20))
        << seed;
    EXPECT_TRUE(flewHome) << seed;
    // One that tumbles off the heap on the hive flies back once; one that overshoots takes off again and again.
    std::vector<int> homings(bugs.size());
    std::vector<bool> wasFlyingHome;
    // The starting state is recorded so that a flight already under way is not counted as a new
    // one.
    for (const Ref<SwarmBug>& bug : bugs) wasFlyingHome.push_back(isFlyingHome(bug));
    for (float time = 0; time < 10; time += lab::kStep) {
      arena.run(lab::kStep);
      for (std::size_t index = 0; index < bugs.size(); ++index) {
        const bool flying = isFlyingHome(bugs[index]);
        // Adds one only in the step in which a bug starts to fly home. A flight that lasts many
        // steps therefore counts once, and repeated take-offs add up.
        homings[index] += flying && !wasFlyingHome[index];
        wasFlyingHome[index] = flying;
      }
    }
    EXPECT_TRUE(std::ranges::all_of(bugs, isHome)) << seed << ": they stay";
    EXPECT_LE(std::ranges::max(homings), 1) << seed << ": and rest";
  }
}

/// A root at the foot itself points no way out; the hive's ring is measured from the foot.
TEST(Swarm, ABugWhoseRootStandsAtTheHivesFootStartsOnTheRing) {
  lab::Arena arena;
  // Placed away from the origin, so that a ring measured from the world's centre, 5 away from
  // here, would fail the check below.
  IAnimal& hive = arena.place(kHive, {3, 0, 4});
  // Has to be done before the arena runs, while the bug still hangs under the hive and the local
  // zero is the hive's foot.
  hive.object().findChild("SwarmBug1")->setLocalPosition({0, 0, 0});
  arena.run(0.04f);
  const Ref<SwarmBug> bug = bugsOf(hive).front();
  ASSERT_TRUE(bug);
  const Vec3 root = bug->object().position();
  // The way out from the foot has zero length here, and dividing it by its own length would give
  // NaN, which would spread to the position of root and body.
  EXPECT_TRUE(isFinite(root));
  EXPECT_NEAR(Util::getDistance2D(root, hive.object().position()), 1.1f, 0.01f);
  EXPECT_TRUE(isFinite(bug->mainRigidBody->position()));
}

}  // namespace
}  // namespace tussle
