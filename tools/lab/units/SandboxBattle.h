#pragma once

#include "lab/units/Arena.h"
#include "sandbox/maps/SandBoxMap.h"

namespace tussle::lab {

/// The game's own sandbox, without its screens, in which a map's battle has just begun. As with `Arena`, the same seed
/// gives the same run and no other scene may exist. Throws when the sandbox refuses to start.
///
///     SandboxBattle battle(drawUp({"33x20", "8x1"}), seed);
///     const BattleReport report = watchBattle(battle.scene(), 180);
class SandboxBattle {
public:
  SandboxBattle(SandBoxMap map, int seed);

  Scene& scene() { return scene_; }

private:
  FreshStart freshStart_;
  Scene scene_{"Sandbox"};
};

}  // namespace tussle::lab
