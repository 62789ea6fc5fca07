#include <benchmark/benchmark.h>

#include <chrono>

#include "lab/units/SandboxBench.h"
#include "units/framework/core/IAnimal.h"

// With 200 soldiers on the map. Each figure is the slowest whole frame that an edit brings about, with the edit itself
// and the physics step of that frame. `Resting` is such a frame without any edit.
namespace tussle {
namespace {

void measure(benchmark::State& state, auto prepare, auto edit) {
  constexpr int kFrames = 8;
  lab::SandboxBench bench;
  bench.open("units 33 -10 0 team=1 yaw=90 count=100 columns=20\nunits 33 10 0 yaw=270 count=100 columns=20");
  bench->unitPlacer.setUnitPrefabs(33);
  for (auto _ : state) {
    prepare(bench);
    bench.run(2);
    std::chrono::duration<double> slowest{};
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0) edit(bench);
      bench.scene().runFrame(Clock::kDefaultFixedStep);
      slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.SetIterationTime(slowest.count());
  }
  state.counters["units"] = static_cast<double>(IAnimal::animalRegister.size());
}

void nothing(lab::SandboxBench&) {}
void place(lab::SandboxBench& bench) {
  bench->unitPlacer.creating({{0, 30, 0}, kDown});
}
void undo(lab::SandboxBench& bench) {
  bench->mainScript.undoChange();
}
void removePlaced(lab::SandboxBench& bench) {
  bench->unitPlacer.deleting({{0, 30, 0}, kDown});
}
void start(lab::SandboxBench& bench) {
  bench.startBattle();
}
void end(lab::SandboxBench& bench) {
  bench->battleEnd.endBattle();
}

void fiveTimes(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(measure, Resting, nothing, nothing)->Apply(fiveTimes);
BENCHMARK_CAPTURE(measure, Placing, removePlaced, place)->Apply(fiveTimes);
BENCHMARK_CAPTURE(measure, Undo, place, undo)->Apply(fiveTimes);
BENCHMARK_CAPTURE(measure, EndingABattle, start, end)->Apply(fiveTimes);

}  // namespace
}  // namespace tussle
