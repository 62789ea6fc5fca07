#include "lab/units/Exclusions.h"

#include <algorithm>
#include <vector>

namespace tussle::lab {
namespace {

struct Exclusion {
  std::vector<int> units;
  std::vector<std::string_view> trials;
  std::string_view reason;
};

const std::vector<Exclusion> kExclusions{
    // One rule a line. A unit that merely fails a trial does not belong here.
    {{87, 112}, {"walks", "runs", "getsUp", "hurts", "rests"}, "A box has no limbs, and never moves by itself"},
    {{11, 30}, {"hurts"}, "The coward never strikes a blow"},
    {{86}, {"stands", "walks", "runs", "getsUp", "hurts", "rests"}, "A hive never moves: its bugs fly, and swarm"},
};

}  // namespace

std::string_view exclusionOf(int prefabIndex, std::string_view trial) {
  for (const Exclusion& rule : kExclusions) {
    if (std::ranges::count(rule.units, prefabIndex) > 0 && std::ranges::count(rule.trials, trial) > 0)
      return rule.reason;
  }
  return {};
}

}  // namespace tussle::lab
