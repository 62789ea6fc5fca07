#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/scene/Scene.h"
#include "lab/units/Flings.h"

namespace tussle::lab {

/// In each pair the player's team comes first, and all its enemies second.
struct BattleReport {
  /// 0 when undecided.
  int winner = 0;
  float seconds = 0;
  std::array<int, 2> survivors{};
  /// Dealt by each side: the health that the other side lost to it. What the teams of one side do to each other, and
  /// what a unit loses before any enemy has hurt it, counts for neither.
  std::array<float, 2> damage{};
  int faults = 0;
  /// Metres: of each unit's widest joint gap in each step.
  float jointGapP99 = 0;
  /// The widest gap of all, where to look for what tears units apart: the unit and the joint's object, and when.
  float widestGap = 0;
  std::string widestJoint;
  float widestGapAt = 0;
  /// Of every unit's main body, living or dead; beyond `kFlingSpeed` it is also a fault.
  FastestBody fastest;
  /// Of one whole step of game time, without drawing.
  float stepMsMedian = 0;
  float stepMsP99 = 0;
  float stepMsMax = 0;
  std::uint64_t hash = 0;
  /// By template index, the sub-states in which its units were seen fighting.
  std::map<int, std::set<int>> fightStates;
  /// By template index, the states in which the bites of its many heads were seen, where it has them.
  std::map<int, std::set<int>> biteStates;

  std::string toJson() const;
};

/// Steps a scene whose battle has begun until it is decided or `limit` seconds have passed. The sandbox's victory
/// checker decides where the scene has one; elsewhere a side loses when it has nobody left.
/// `afterStep` is not timed. A decided battle runs on for `aftermath` seconds, in which only the damage is still
/// counted: what was on its way at the verdict. A unit flung in any of it is a fault.
BattleReport watchBattle(Scene& scene, float limit, const std::function<void()>& afterStep = {}, float aftermath = 0);

}  // namespace tussle::lab
