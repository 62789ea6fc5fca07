#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class IAnimal;
class IFPSAnimControl;
class NavAgent;

/// Keeps a unit's effective motion target on its motion target or, when the map asks for path-finding, on an agent that
/// runs ahead of the unit along a path there. A unit that a player steers goes straight.
class Pathfinding final : public Component {
public:
  Ref<IAnimal> animalScript;
  Ref<IBattlefield> mainScript;
  /// On the effective motion target.
  Ref<NavAgent> navMeshAgent;
  /// Metres ahead of the unit at which the agent starts each path.
  float agentOffset = 1;
  /// Within this many metres of its target the unit heads straight for it.
  float minDistance = 3;
  /// For units that fly.
  bool disabled = false;
  /// Found at the start; may be empty.
  Ref<IFPSAnimControl> fpsAnimControl;

  void enableAgent();
  void disableAgent();
  const Ref<IBattlefield>& getMainScript() const { return mainScript; }
  void setMainScript(IBattlefield& battlefield) { mainScript = battlefield; }

private:
  void start() override;
  void update() override;
  void onDestroy() override { disableAgent(); }
  bool avoidsObstacles() const;

  Cooldown nextPlan_;
};

/// Sends an agent of either size after an object, every frame. The meshes are built as its paths need them.
class AnimPathFinder final : public Component {
public:
  Ref<NavAgent> navMeshAgent;
  Ref<Object> destination;

private:
  void update() override;
};

}  // namespace tussle
