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

TEST_P(EveryUnit, PassesTheAudition) {
  const PrefabTable table = templateTable();
  const lab::Audition result =
      lab::audition({.index = std::ranges::find(table, GetParam(), &PrefabEntry::name)->index});
  EXPECT_TRUE(result.passed()) << result.toJson();
}

INSTANTIATE_TEST_SUITE_P(, EveryUnit, testing::ValuesIn(unitNames()), [](const auto& unit) { return unit.param; });

}  // namespace
}  // namespace tussle
