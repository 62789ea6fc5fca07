/*
 * Times one fixed step of a scene that holds nothing but 400 skeletons and their animators, all of
 * them built before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "content/creatures/CreatureDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace tussle {
namespace {

/// One step of 400 tyrannosaurs' animators (four each, on 22 bones), with their legs running. No physics.
void animateAnArmy(benchmark::State& state) {
  constexpr int kUnits = 400;
  const CreatureDefinition& creature = creatureDefinition("trex");
  Scene scene;
  for (int i = 0; i < kUnits; ++i) {
    Object& skeleton = scene.createObject("skeleton");
    for (const BoneDefinition& bone : creature.bones) skeleton.addChild(bone.name);
    for (const AnimatorDefinition& definition : creature.animators) {
      Animator& animator = skeleton.add<Animator>(definition.clips, AnimatorClock::PhysicsStep);
      // The offset grows from 0 for unit 0 through 0.25 for unit 100 to 0.9975 for the last, so
      // that the units do not run in step. Without the cast the integer division would give 0 for
      // all.
      if (animator.hasState("LegsRun")) animator.playFromStart("LegsRun", static_cast<float>(i) / kUnits);
    }
  }
  for (auto _ : state) scene.runFrame(Clock::kDefaultFixedStep);
}
BENCHMARK(animateAnArmy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tussle
