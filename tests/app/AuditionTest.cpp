#include "app/TemplateTable.h"
#include "lab/units/Audition.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

/// By name, so that a failing test says who failed.
std::vector<std::string> unitNames() {
  std::vector<std::string> names;
  for (const PrefabEntry& entry : templateTable()) {
    if (entry.kind() == PrefabKind::Unit) names.push_back(entry.name);
  }
  return names;
}

class EveryUnit : public testing::TestWithParam<std::string> {};

int indexOf(const std::string& name) {
  const PrefabTable table = templateTable();
  return std::ranges::find(table, name, &PrefabEntry::name)->index;
}

TEST_P(EveryUnit, PassesTheAudition) {
  const lab::Audition result = lab::audition({.index = indexOf(GetParam())});
  EXPECT_TRUE(result.passed()) << result.toJson();
}

// Its strides shrink with it, and must still carry it near its speed limit, and not beyond.
TEST_P(EveryUnit, RunsAtItsSpeedLimitAtHalfSize) {
  const lab::Audition result = lab::audition({.index = indexOf(GetParam()), .scale = 0.5f}, "runs");
  EXPECT_TRUE(result.passed()) << result.toJson();
}

// A small charger's back needs no more inertia at a walk than its walking forces ask: with the floor of its run, its
// short legs fold under it as it turns.
TEST(SmallCharger, WalksAtHalfSize) {
  for (const char* name : {"wildBoar", "waterBuffalo", "elephant"}) {
    const lab::Audition result = lab::audition({.index = indexOf(name), .scale = 0.5f}, "walks");
    EXPECT_TRUE(result.passed()) << name << ": " << result.toJson();
  }
}

// A heavy body that swings up fast must not be let go as it passes level, or it tips over again on the other side.
// At twice the size it swings as slowly, and must be as still before it stands.
TEST(HeavyUnit, GetsUpInOneGo) {
  struct Case {
    float scale;
    float longest;
  };
  for (const auto& [scale, longest] : {Case{0.5f, 4}, Case{2, 6}}) {
    const lab::Audition result = lab::audition({.index = indexOf("brachiosaurus"), .scale = scale}, "getsUp");
    ASSERT_TRUE(result.passed()) << result.toJson();
    EXPECT_LT(result.trials[0].figures.at("seconds"), longest) << result.toJson();
  }
}

// A soldier that has come upright on his knees needs his full strength to rise: at twice the size his partial
// strength cannot lift him to his feet, and he must not be kept waiting for it, as a dinosaur lying level on its belly
// is.
TEST(LargeSoldier, GetsUpFromHisKnees) {
  struct Case {
    const char* name;
    int seed;
  };
  for (const auto& [name, seed] : {Case{"cowardCole", 1}, Case{"cowardCole2", 1}, Case{"hoplite", 2}}) {
    const lab::Audition result = lab::audition({.index = indexOf(name), .scale = 2, .seed = seed}, "getsUp");
    EXPECT_TRUE(result.passed()) << name << ": " << result.toJson();
  }
}

// Its masses stay the same at any size while its levers grow: unless its torques grow along, it circles its goal.
TEST(LargeMonster, TurnsToWhereItWalks) {
  const lab::Audition result = lab::audition({.index = indexOf("prayingMantis"), .scale = 2}, "walks");
  EXPECT_TRUE(result.passed()) << result.toJson();
}

INSTANTIATE_TEST_SUITE_P(, EveryUnit, testing::ValuesIn(unitNames()), [](const auto& unit) { return unit.param; });

}  // namespace
}  // namespace tussle
