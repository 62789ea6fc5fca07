#pragma once

#include "lab/units/Arena.h"
#include "lab/units/SandboxBench.h"

namespace tussle::lab {

/// The game's own sandbox, without its screens, in which a map's battle has just begun. As with `Arena`, the same seed
/// gives the same run and no other scene may exist. Throws when the sandbox refuses to start.
///
///     SandboxBattle battle(drawUp({"33x20", "8x1"}), seed);
///     const BattleReport report = watchBattle(battle.scene(), 180);
class SandboxBattle {
public:
  SandboxBattle(SandBoxMap map, int seed) : freshStart_(seed) {
    bench_.open(std::move(map));
    bench_.startBattle();
  }

  Scene& scene() { return bench_.scene(); }

private:
  FreshStart freshStart_;
  SandboxBench bench_;
};

}  // namespace tussle::lab
