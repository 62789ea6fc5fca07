/*
 * Decides each frame whether a unit heads straight for its target or follows a navigation agent.
 * The agent sits on the effective motion target, so moving the agent moves what the unit walks
 * towards.
 */
#include "units/framework/targeting/Pathfinding.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/core/IFPSAnimControl.h"

namespace tussle {
namespace {

constexpr float kPlanPeriod = 0.2f;

}  // namespace

void Pathfinding::start() {
  fpsAnimControl = animalScript->object().find<IFPSAnimControl>();
  // A random first wait of up to 0.2 seconds spreads the planning of units that start together
  // over several frames.
  nextPlan_.start(gameRandom().range(0, kPlanPeriod));
}

bool Pathfinding::avoidsObstacles() const {
  return mainScript && mainScript->getPathFinding() != IBattlefield::kStraightPaths;
}

void Pathfinding::enableAgent() {
  if (navMeshAgent && avoidsObstacles()) navMeshAgent->setEnabled(true);
}

void Pathfinding::disableAgent() {
  if (navMeshAgent) navMeshAgent->setEnabled(false);
}

void Pathfinding::update() {
  const IAnimal& animal = *animalScript;
  const Vec3 target = animal.motionTarget->position();
  const Vec3 here = animal.getHeightReferencePos();
  const bool isSteered = fpsAnimControl && fpsAnimControl->isFPS;
  const bool followsPath = !disabled && !isSteered && navMeshAgent->isEnabled() &&
                           animal.getCurrentActivityMode() != ActivityMode::IDLE &&
                           distance(here, target) > minDistance && avoidsObstacles();
  if (!followsPath) {
    // Written every frame, which pulls the effective target back from wherever the agent had
    // carried it.
    animal.motionTargetEffective->setPosition(target);
  } else if (nextPlan_.tryStart(kPlanPeriod)) {
    // Each plan restarts the agent ahead of the unit, so it cannot run away from it: an offset of
    // 1 on a unit scaled by 2 gives 2 m. Between plans the agent moves on by itself.
    navMeshAgent->warp(here + animal.forwardDirection() * agentOffset * animal.object().scale().x);
    navMeshAgent->setDestination(target);
  }
}

void AnimPathFinder::update() {
  if (destination) navMeshAgent->setDestination(destination->position());
}

}  // namespace tussle
