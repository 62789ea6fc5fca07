// What a player waits for the first time round. Each is measured once, as the second time finds everything cached, and
// in this order. Frames are drawn at 1280x720; the player's own files are left alone.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "app/TemplateTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "lab/units/Arena.h"
#include "shell/menus/SceneChange.h"

namespace tussle {
namespace {

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void playFrame(SceneDirector& director) {
  director.runFrame(lab::kStep);
  Overlay overlay;
  Canvas::of(*director.scene()).draw(overlay);
  drawPicture(*director.scene(), {.overlay = &overlay, .quality = Renderer::current().quality});
}

/// Up to the first picture of the new scene.
void playUntilLoaded(SceneDirector& director) {
  while (director.isLoading()) playFrame(director);
}

double slowestOfFrames(SceneDirector& director, int frames) {
  double slowest = 0;
  for (int i = 0; i < frames; ++i) slowest = std::max(slowest, millisecondsOf([&] { playFrame(director); }));
  return slowest;
}

void scenes(benchmark::State& state) {
  constexpr int kLogoFrames = 100;
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "tussle-bench-waits";
  setenv("XDG_DATA_HOME", home.c_str(), true);
  setScreenSize({1280, 720});
  for (auto _ : state) {
    std::optional<Game> game;
    state.counters["1 start to logo"] = millisecondsOf([&] { playUntilLoaded(game.emplace().director); });
    SceneDirector& director = game->director;
    state.counters["2 slowest logo frame"] = slowestOfFrames(director, kLogoFrames);
    director.load(kMainMenuScene);
    state.counters["3 logo to menu"] = millisecondsOf([&] { playUntilLoaded(director); });
    state.counters["4 slowest menu frame"] = slowestOfFrames(director, 200);
    director.loadInBackground(kSandboxScene);
    state.counters["5 menu to editor"] = millisecondsOf([&] { playUntilLoaded(director); });
    state.counters["6 slowest editor frame"] = slowestOfFrames(director, 20);
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(scenes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first unit of a type reads its creature file and its meshes. The time is that of the slowest type.
void firstUnitOfAType(benchmark::State& state) {
  for (auto _ : state) {
    lab::Arena arena;
    double slowest = 0;
    for (const PrefabEntry& entry : arena.prefabs().entries()) {
      if (entry.kind() != PrefabKind::Unit) continue;
      const double wait = millisecondsOf([&] { arena.place(entry.index, {}); });
      if (wait > slowest) state.SetLabel(fmt::format("unit {}", entry.index));
      slowest = std::max(slowest, wait);
    }
    state.SetIterationTime(slowest / 1000);
  }
}
BENCHMARK(firstUnitOfAType)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tussle
