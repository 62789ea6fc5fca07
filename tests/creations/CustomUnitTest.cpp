// Every body part on every walking body, as a player may put them together.
#include <fmt/format.h>

#include "lab/units/Audition.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBench.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "support/TestSupport.h"
#include "support/Units.h"

namespace tussle {
namespace {

enum class Spot { Top, Front, Rear, Side };

/// Where a part goes on a body: the body's number, and a place and a pitch in its frame. A part grows along its y.
struct Mounting {
  int parent = 1;
  Vec3 at;
  float pitch = 0;
};

struct BodyRow {
  std::string_view name;
  int index;
  Mounting top, front, rear, side;

  Mounting at(Spot spot) const {
    switch (spot) {
      case Spot::Top: return top;
      case Spot::Front: return front;
      case Spot::Rear: return rear;
      case Spot::Side: break;
    }
    return side;
  }
};

constexpr BodyRow kBodies[]{
    {"humanoid",
     88,
     {1, {0, 0.32f, 0}},
     {1, {0, 0, 0.3f}, 90},
     {1, {0, 0.08f, -0.28f}, -90},
     {1, {0.4f, 0.1f, 0.1f}, 90}},
    {"theropod",
     94,
     {1, {0, 0.25f, 0}},
     {1, {0, 0.05f, 0.45f}, 90},
     {1, {0, 0.05f, -0.45f}, -90},
     {1, {0.45f, 0, 0.3f}, 90}},
    {"quadruped",
     100,
     {14, {0, 0.3f, 0}},
     {14, {0, 0.05f, 0.6f}, 90},
     {13, {0, 0.05f, -0.75f}, -90},
     {14, {0.4f, 0, 0.5f}, 90}},
};

struct PartRow {
  std::string_view name;
  int index;
  Spot spot;
  /// A unit that flies wherever it is sent has no walk or run to hold it to, and it hovers at its enemy's aim point,
  /// out of reach of its own legs; its flight is tested by itself.
  bool flies = false;
};

constexpr PartRow kParts[]{
    {"none", 0, Spot::Top},
    {"humanoidTorso", 4222, Spot::Top},
    {"humanoidHead", 4226, Spot::Top},
    {"tail", 4253, Spot::Rear},
    {"claw", 4258, Spot::Side},
    {"raptorChest", 4249, Spot::Top},
    {"tuskedHead", 4267, Spot::Front},
    {"beastTail", 4275, Spot::Rear},
    {"jaws", 4245, Spot::Front},
    {"hellhoundHead", 4248, Spot::Front},
    {"plasmaJaws", 4286, Spot::Front},
    {"batWings", 4291, Spot::Top, true},
};

struct CustomUnit {
  const BodyRow* body;
  const PartRow* part;

  std::vector<AttachedWeaponInfo> parts() const {
    if (part->index == 0) return {};
    const Mounting mounting = body->at(part->spot);
    return {{part->index, 1, 1, mounting.at, fromEuler({mounting.pitch, 0, 0}), mounting.parent}};
  }
};

std::vector<CustomUnit> customUnits() {
  std::vector<CustomUnit> units;
  for (const BodyRow& body : kBodies) {
    for (const PartRow& part : kParts) units.push_back({&body, &part});
  }
  return units;
}

class EveryPart : public testing::TestWithParam<CustomUnit> {};

TEST_P(EveryPart, PassesTheAuditionOnEachBody) {
  const lab::Casting casting{.index = GetParam().body->index, .parts = GetParam().parts()};
  const std::vector<std::string> trials =
      GetParam().part->flies ? std::vector<std::string>{"stands", "getsUp", "rests"} : std::vector<std::string>{""};
  for (const int seed : {1, 2, 3}) {
    for (const std::string& trial : trials) {
      lab::Casting take = casting;
      take.seed = seed;
      const lab::Audition result = lab::audition(take, trial);
      EXPECT_TRUE(result.passed()) << "seed " << seed << ": " << result.toJson();
    }
  }
}

TEST_P(EveryPart, FightsALegionnaireBlockWithoutFault) {
  const CustomUnit& unit = GetParam();
  SandBoxMap map = lab::drawUp({fmt::format("{}x1", unit.body->index), fmt::format("{}x8", kLegionnaire)});
  for (MapUnitRecord& record : map.animals) {
    if (record.unitPrefabIndex == unit.body->index) MapUnitRecordUtil::setAttachedWeapons(record, unit.parts());
  }
  lab::SandboxBench bench;
  bench.open(map);
  bench.startBattle();
  const lab::BattleReport report = lab::watchBattle(bench.scene(), 60);
  EXPECT_EQ(report.faults, 0) << report.toJson();
  if (!unit.part->flies) {
    EXPECT_GT(report.damage[0], 0) << report.toJson();
  }
  EXPECT_LT(report.jointGapP99, 0.08f) << report.toJson();
}

INSTANTIATE_TEST_SUITE_P(, EveryPart, testing::ValuesIn(customUnits()), [](const auto& unit) {
  return fmt::format("{}_{}", unit.param.body->name, unit.param.part->name);
});

}  // namespace
}  // namespace tussle
