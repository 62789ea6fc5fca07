/*
 * Times the saving and the loading of a large map through the file system. The fixture writes the
 * file before a run, so that `Load` has one to read, and deletes it afterwards.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/Files.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/SandBoxMapPersister.h"

namespace tussle {
namespace {

/// A map of 5000 units, and its file.
class LargeMap : public benchmark::Fixture {
protected:
  void SetUp(benchmark::State&) override {
    MapUnitRecord unit;
    MapUnitRecordUtil::setUnitSettings(unit, {});
    // One record copied 5000 times, so the units are all alike.
    map_.animals.assign(5000, unit);
    SandBoxMapPersister::saveMap(map_, file_);
  }
  void TearDown(benchmark::State&) override { deleteFile(file_); }

  SandBoxMap map_;
  const std::filesystem::path file_ = std::filesystem::current_path() / "SandBoxMap_Benchmark";
};

BENCHMARK_DEFINE_F(LargeMap, Save)(benchmark::State& state) {
  // Even the first pass finds a file at this path, since `SetUp` has saved one.
  for (auto _ : state) SandBoxMapPersister::saveMap(map_, file_);
}
BENCHMARK_REGISTER_F(LargeMap, Save)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_DEFINE_F(LargeMap, Load)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SandBoxMapPersister::loadMap(file_));
}
BENCHMARK_REGISTER_F(LargeMap, Load)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tussle
