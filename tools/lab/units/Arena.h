#pragma once

#include "engine/scene/Scene.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/kit/Deployment.h"

namespace tussle::lab {

/// Seconds of game time in each frame of the lab: one physics step.
inline constexpr float kStep = Clock::kDefaultFixedStep;

/// Throws when the table has no such unit.
const PrefabEntry& unitEntry(const PrefabsManager& prefabs, int prefabIndex);

/// Puts the process state back. As a member it comes before the scene, which must not exist yet.
struct FreshStart {
  explicit FreshStart(int seed);
  /// Of the latest fresh start, for faults to name.
  static int seed();
};

/// Level ground with the game's template table, for trying units out. It starts as a new process would, so the same
/// seed gives the same run; no other scene may exist.
///
///     Arena arena(1);
///     Ref<IAnimal> soldier = arena.place(33, {0, 0, 0});
///     Ref<IAnimal> dummy = arena.placeDummy({0, 0, 10});
///     arena.startBattle();
///     EXPECT_TRUE(arena.runUntil([&] { return !dummy; }, 30));
class Arena {
public:
  explicit Arena(int seed = 1);

  Scene& scene() { return scene_; }
  PrefabsManager& prefabs() const { return *prefabs_; }

  /// With its AI off, facing `yaw` degrees right of z. Throws when the table has no such unit.
  IAnimal& place(int prefabIndex, const Vec3& position, float yaw = 0, const UnitSettings& settings = {});
  /// On team 2 unless the settings say otherwise.
  IAnimal& placeDummy(const Vec3& position, const UnitSettings& settings = {.team = 2});
  /// Of a template that need not be in the table, such as a test's own.
  IAnimal& place(const PrefabEntry& entry, const Pose& pose, const UnitSettings& settings = {});
  /// Lets the units start and take their health, and then switches every AI on.
  void startBattle();

  void run(float duration) { scene_.runFor(duration); }
  /// Steps until `done` holds, which it is asked after each step. Answers false when `limit` seconds have passed.
  bool runUntil(const std::function<bool()>& done, float limit);

private:
  FreshStart freshStart_;
  Scene scene_{"Arena"};
  Ref<PrefabsManager> prefabs_;
  Ref<IBattlefield> battlefield_;
};

}  // namespace tussle::lab
