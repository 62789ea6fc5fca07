#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "sandbox/Sandbox.h"

namespace tussle::lab {

/// The game's own sandbox scene without its screens, on an empty map. No other scene may exist.
///
///     SandboxBench bench;
///     bench.open("units 33 -9 0 team=1 count=20 \n units 8 9 0");
///     bench.startBattle();
///     EXPECT_EQ(bench.runUntilDecided(180), BattleOutcome::Victory);
class SandboxBench {
public:
  SandboxBench();

  Scene& scene() { return scene_; }
  const Sandbox& sandbox() const { return *sandbox_; }
  const Sandbox* operator->() const { return &*sandbox_; }

  /// Lets the map's units start and take their health.
  void open(SandBoxMap map);
  /// A map text, as in assets/maps.
  void open(std::string_view text);
  /// Throws when the map cannot be fought on.
  void startBattle();

  void run(float duration) { scene_.runFor(duration); }
  BattleOutcome runUntilDecided(float limit);

private:
  Scene scene_{"Sandbox"};
  std::optional<Sandbox> sandbox_;
};

}  // namespace tussle::lab
