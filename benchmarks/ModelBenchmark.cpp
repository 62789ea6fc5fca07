/*
 * Times three ways to get something usable from one model: its skeleton from the text, its meshes
 * by way of a baked file, and its meshes from the definition.
 */
#include <benchmark/benchmark.h>

#include "content/models/BakedModel.h"
#include "content/models/ModelDefinition.h"
#include "content/models/ModelMesher.h"
#include "content/text/TextFile.h"
#include "engine/core/Folders.h"

namespace tussle {
namespace {

std::vector<Statement> tyrannosaur() {
  return readStatements(assetsFolder() / "models/trex.txt");
}

void readSkeleton(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readModel(tyrannosaur()).finishedSkeleton());
}
BENCHMARK(readSkeleton)->Unit(benchmark::kMillisecond);

/// What the first use of a unit costs a frame.
void readBakedMeshes(benchmark::State& state) {
  const auto file = dataFolder() / "baked/models/trex.mesh";
  // Called once untimed, so that any first-time work on the baked file is not counted.
  bakedLevels(tyrannosaur(), file);
  for (auto _ : state) benchmark::DoNotOptimize(bakedLevels(tyrannosaur(), file));
}
BENCHMARK(readBakedMeshes)->Unit(benchmark::kMillisecond);

void makeMeshes(benchmark::State& state) {
  // Read once before the loop, unlike in the other two, so that only the meshing is timed.
  const ModelDefinition model = readModel(tyrannosaur());
  for (auto _ : state) benchmark::DoNotOptimize(meshModel(model));
}
BENCHMARK(makeMeshes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tussle
