#include <optional>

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
/// names the body that holds it, where the trace of its fling starts, and the holder's names no one. What a giant
/// beyond the editor's sizes holds may go as much faster as the giant is larger, and no more.
TEST(Flings, AFlungUnitThatAnotherHoldsIsNamedWithTheBodyThatHoldsIt) {
  const struct {
    float holderScale;
    float speed;
    bool isHeldFlung;
  } cases[] = {{1, 150, true}, {3, 140, false}, {3, 160, true}};
  for (const auto& [holderScale, speed, isHeldFlung] : cases) {
    Arena arena(7);
    IAnimal& held = arena.place(kLegionnaire, {0, 0, 0});
    IAnimal& holder = arena.place(kLegionnaire, {4, 0, 0}, 0, {.team = 2, .scale = holderScale});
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
      for (RigidBody* body : bodies) body->setVelocity(kUp * speed);
    });
    const auto faultOf = [&](const IAnimal& unit) -> std::optional<std::string> {
      const auto fault = std::ranges::find_if(
          log.faults, [&](const std::string& text) { return text.starts_with(unit.object().path() + " "); });
      return fault == log.faults.end() ? std::nullopt : std::optional(*fault);
    };
    ASSERT_EQ(log.faults.size(), isHeldFlung ? 2u : 1u) << holderScale << " " << speed;
    EXPECT_THAT(faultOf(holder).value_or(""), testing::Not(testing::HasSubstr("held by")));
    if (!isHeldFlung) continue;
    EXPECT_THAT(faultOf(held).value_or(""),
                testing::HasSubstr(fmt::format("held by {} (scale {:.2f})", holdingBody.object().path(), holderScale)));
  }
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
