#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"

namespace tussle::lab {
namespace {

/// A unit thrown up at 150 m/s, living or dead, in a battle that the lab judges: the fault names it, its template and
/// the seed, once however long it flies. A swarm bug goes by its hive's template, as everywhere in the lab.
TEST(Flings, AMainBodyFasterThanAHundredMetresASecondIsAFaultThatNamesTheUnit) {
  constexpr int kSwarmHive = 86;
  const struct {
    int placed;
    bool isDead;
    int named;
  } cases[] = {
      {kLegionnaire, false, kLegionnaire}, {kLegionnaire, true, kLegionnaire}, {kSwarmHive, false, kSwarmHive}};
  for (const auto& [placed, isDead, named] : cases) {
    Arena arena(7);
    IAnimal& placedUnit = arena.place(placed, {0, 0, 0});
    arena.place(kLegionnaire, {5, 0, 0});
    arena.placeDummy({0, 0, 60});
    arena.startBattle();
    IAnimal& flung =
        placed == kSwarmHive ? arena.scene().root().findDescendant("SwarmBug1")->get<IAnimal>() : placedUnit;
    if (isDead) flung.kill();
    const std::vector<RigidBody*> bodies = flung.object().findAllInChildren<RigidBody>();
    int step = 0;
    const CapturedLog log;
    const BattleReport report = watchBattle(arena.scene(), 2, [&] {
      if (++step != 10) return;
      for (RigidBody* body : bodies) body->setVelocity(kUp * 150.f);
    });
    const std::string name = unitEntry(arena.prefabs(), named).name;
    ASSERT_EQ(log.faults.size(), 1u) << name << isDead;
    EXPECT_THAT(log.faults[0], testing::HasSubstr(flung.object().path())) << isDead;
    EXPECT_THAT(log.faults[0], testing::HasSubstr(fmt::format("template {} {}", named, name))) << isDead;
    EXPECT_THAT(log.faults[0], testing::HasSubstr("seed 7")) << isDead;
    EXPECT_GT(report.fastest.metresPerSecond, kFlingSpeed) << isDead;
    EXPECT_EQ(report.fastest.prefabIndex, named) << isDead;
  }
}

/// Two units thrown up together, one locked to the other as a bite or a claw locks what it holds: the held one's fault
/// names the body that holds it, where the trace of its fling starts, and the holder's names no one.
TEST(Flings, AFlungUnitThatAnotherHoldsIsNamedWithTheBodyThatHoldsIt) {
  Arena arena(7);
  IAnimal& held = arena.place(kLegionnaire, {0, 0, 0});
  IAnimal& holder = arena.place(kLegionnaire, {1, 0, 0}, 0, {.team = 2});
  held.object().name = "held";
  holder.object().name = "holder";
  arena.placeDummy({0, 0, 60});
  arena.startBattle();
  RigidBody& holdingBody = holder.rigidBodyControlScript->object().get<RigidBody>();
  RigidBody& heldBody = held.rigidBodyControlScript->object().get<RigidBody>();
  heldBody.object().add<ConfigurableJoint>(&holdingBody);
  std::vector<RigidBody*> bodies = held.object().findAllInChildren<RigidBody>();
  std::ranges::copy(holder.object().findAllInChildren<RigidBody>(), std::back_inserter(bodies));
  int step = 0;
  const CapturedLog log;
  watchBattle(arena.scene(), 2, [&] {
    if (++step != 10) return;
    for (RigidBody* body : bodies) body->setVelocity(kUp * 150.f);
  });
  ASSERT_EQ(log.faults.size(), 2u);
  const auto faultOf = [&](const IAnimal& unit) {
    return *std::ranges::find_if(
        log.faults, [&](const std::string& fault) { return fault.starts_with(unit.object().path() + " "); });
  };
  EXPECT_THAT(faultOf(held), testing::HasSubstr(fmt::format("held by {} (scale 1.00)", holdingBody.object().path())));
  EXPECT_THAT(faultOf(holder), testing::Not(testing::HasSubstr("held by")));
}

/// A box that a jet drives to the rim of the field meets its wall, as on a map, and does not fall off it to be flung.
TEST(Flings, ABoxDrivenOffTheFieldMeetsItsWall) {
  constexpr float kRim = 400;
  Arena arena(1);
  IAnimal& box = arena.place(kBox, {kRim - 6, 0, 0});
  arena.startBattle();
  RigidBody& body = box.rigidBodyControlScript->object().get<RigidBody>();
  arena.runUntil(
      [&] {
        body.setVelocity({15, body.velocity().y, 0});
        return false;
      },
      4);
  EXPECT_LT(body.position().x, kRim);
  EXPECT_GT(body.position().y, -1);
}

}  // namespace
}  // namespace tussle::lab
