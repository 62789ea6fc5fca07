// One iteration is one physics step of stand-in soldiers: no animators, damage or drawing.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Soldier.h"

namespace tussle {
namespace {

// A fixed count makes fast and slow settings time the same stretch of a scene that changes as it
// runs.
constexpr int kSteps = 200;

void step(Scene& scene) {
  scene.runFrame(Clock::kDefaultFixedStep);
}

void melee(benchmark::State& state) {
  setPhysicsThreads(static_cast<int>(state.range(1)));
  // Seeded before the armies are made, so that runs with the same arguments start from the same
  // random numbers.
  seedRandom(1);
  Scene scene;
  addTerrain(scene, GroundKind::HeightField);
  const Melee armies(scene, static_cast<int>(state.range(0)));
  scene.runFor(4);
  for (auto _ : state) step(scene);

  std::vector<float> gaps;
  // The gaps are gathered over 20 further steps after the timed loop, as the copying would
  // otherwise count as physics.
  for (int i = 0; i < 20; ++i) {
    step(scene);
    std::ranges::copy(jointGaps(), std::back_inserter(gaps));
  }
  std::ranges::sort(gaps);
  // The 99th percentile of the sorted gaps: of 2000 it takes number 1980. There has to be at least
  // one gap for the index to be valid.
  state.counters["gap99_mm"] = gaps[gaps.size() * 99 / 100] * 1000;
}
BENCHMARK(melee)
    ->ArgNames({"soldiers", "threads"})
    ->ArgsProduct({{50, 200, 400, 1000}, {1, 4}})
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond);

void measureAtRest(benchmark::State& state, Scene& scene) {
  // Fifteen untimed seconds let the bodies settle; the counter then tells how many are still awake
  // after the timed steps.
  scene.runFor(15);
  for (auto _ : state) step(scene);
  state.counters["awake"] = physicsCounts().awakeBodies;
}

void corpses(benchmark::State& state) {
  Scene scene;
  addTerrain(scene, GroundKind::HeightField);
  const Melee armies(scene, 400);
  scene.runFor(4);
  for (const auto& team : armies.teams) std::ranges::for_each(team, &Soldier::die);
  measureAtRest(state, scene);
}
BENCHMARK(corpses)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

/// Ten walls, twenty blocks long and five high.
void blocks(benchmark::State& state) {
  Scene scene;
  addTerrain(scene, GroundKind::HeightField);
  for (int i = 0; i < 1000; ++i) {
    // Integer division picks the place: block 234 is in column 14, in the second layer at height
    // 1.5, and in the third wall at z 8.
    Object& block = scene.createObject("block", {{i % 20, i / 20 % 5 + 0.5f, i / 100 * 4}});
    block.add<BoxCollider>();
    block.add<RigidBody>(100.0f);
  }
  measureAtRest(state, scene);
}
BENCHMARK(blocks)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tussle
