#pragma once

#include <set>
#include <string>

#include "lab/units/Battle.h"

namespace tussle::lab {

/// Metres. No battle's joint gaps may reach further in their 99th percentile: beyond it, limbs are seen to come off.
inline constexpr float kJointGapBar = 0.08f;

/// What a series of random battles has covered.
struct Coverage {
  /// Of all that was placed or mounted.
  std::set<int> templates;
  std::set<int> landscapes;
};

/// Builds a random map with the editor's own placement tool, from all that the template table holds, fights on it for
/// at most `seconds` while giving random orders, and returns to the editor. No other scene may exist.
///
/// It logs a fault for a unit that leaves the field or sinks through its ground, and for a map that the battle's end
/// does not bring back whole. `afterStep` is for pictures. A `squadTemplate` other than 0 fills about half the squads.
BattleReport fightRandomBattle(int seed, float seconds, Coverage& coverage,
                               const std::function<void(Scene&)>& afterStep = {}, int squadTemplate = 0);

}  // namespace tussle::lab
