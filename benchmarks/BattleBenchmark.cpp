// Legionnaires in the game's own sandbox. Times are of one whole step, without drawing unless the name says so.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/TemplateTable.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/EffectBatch.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/Photographer.h"
#include "lab/units/SandboxBattle.h"
#include "sandbox/maps/MapSettings.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle::lab {
namespace {

constexpr int kSeed = 1;
constexpr float kBattleSeconds = 20;
/// By then the armies have met.
constexpr float kSecondsToMelee = 12;
constexpr glm::ivec2 kPictureSize{1280, 720};

/// Too healthy to die, so that the melee stays dense.
constexpr float kUndying = 1000;

SandBoxMap twoArmies(int soldiers, float health = kUndying) {
  const std::string army = fmt::format("33x{}", soldiers / 2);
  return drawUp({army, army}, 1, health);
}

/// The same number of each unit type on either side, to make up `units` in all.
SandBoxMap mixedArmies(int units) {
  std::vector<int> types;
  for (const PrefabEntry& entry : templateTable()) {
    if (entry.kind() == PrefabKind::Unit) types.push_back(entry.index);
  }
  const int perSide = units / 2;
  std::string army;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int count =
        perSide / static_cast<int>(types.size()) + (static_cast<int>(i) < perSide % static_cast<int>(types.size()));
    if (count > 0) army += fmt::format("{}{}x{}", army.empty() ? "" : ",", types[i], count);
  }
  return drawUp({army, army}, 1, kUndying);
}

/// The time is that of the median step.
void fight(benchmark::State& state, const SandBoxMap& map) {
  for (auto _ : state) {
    SandboxBattle battle(map, kSeed);
    GameSettings::setGoreOn();
    const BattleReport report = watchBattle(battle.scene(), kBattleSeconds);
    state.SetIterationTime(report.stepMsMedian / 1000);
    state.counters["p99_ms"] = report.stepMsP99;
    state.counters["gap99_mm"] = report.jointGapP99 * 1000;
  }
}

void onThreads(benchmark::State& state, const SandBoxMap& map) {
  setPhysicsThreads(static_cast<int>(state.range(1)));
  fight(state, map);
  setPhysicsThreads(0);
}

void melee(benchmark::State& state) {
  onThreads(state, twoArmies(static_cast<int>(state.range(0))));
}
BENCHMARK(melee)
    ->ArgNames({"soldiers", "threads"})
    ->ArgsProduct({{50, 100, 200, 400, 600, 1000, 2000}, {1, 8}})
    ->ArgsProduct({{1000}, {2, 4, 14}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Every unit type that is built, in equal numbers.
void mixedMelee(benchmark::State& state) {
  onThreads(state, mixedArmies(static_cast<int>(state.range(0))));
}
BENCHMARK(mixedMelee)
    ->ArgNames({"units", "threads"})
    ->ArgsProduct({{300}, {1, 8}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The living wade through corpses and dropped gear, which makes three times the contacts.
void meleeToTheDeath(benchmark::State& state) {
  fight(state, twoArmies(static_cast<int>(state.range(0)), 1));
}
BENCHMARK(meleeToTheDeath)->Arg(200)->Arg(400)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void meleeWithPathFinding(benchmark::State& state) {
  constexpr int kAroundObstacles = 2;
  MapSettings settings{twoArmies(400)};
  settings.setPathFinding(kAroundObstacles);
  fight(state, settings.sandBoxMap);
}
BENCHMARK(meleeWithPathFinding)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void measureAtRest(benchmark::State& state, Scene& scene) {
  scene.runFor(25);
  for (auto _ : state) scene.runFrame(kStep);
  state.counters["awake"] = physicsCounts().awakeBodies;
}

void corpses(benchmark::State& state) {
  SandboxBattle battle(twoArmies(400), kSeed);
  GameSettings::setGoreOn();
  battle.scene().runFor(kSecondsToMelee);
  for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
    animal->damageProcessorScript->processDamageExtra(animal->damageProcessorScript->health);
  }
  measureAtRest(state, battle.scene());
}
BENCHMARK(corpses)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

void blocks(benchmark::State& state) {
  const FreshStart freshStart(kSeed);
  SandboxBench bench;
  bench.open("blocks 1064 0 0 wide=20 high=5 deep=10 step=1,1,3\nunits 33 -30 0 team=1 ai=idle\nunits 33 30 0 ai=idle");
  bench.startBattle();
  measureAtRest(state, bench.scene());
}
BENCHMARK(blocks)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A melee of 400 with blood and health bars, all of it in view.
struct CrowdInView : SandboxBattle {
  CrowdInView() : SandboxBattle(twoArmies(400), kSeed) {
    GameSettings::setGoreOn();
    aimCamera(scene(), Bounds::around({}, {15, 0, 12}), {.pitch = 36, .fieldOfView = 58}, 16.f / 9);
    scene().runFor(kSecondsToMelee);
  }
};

/// What drawing costs the game itself, whatever the graphics card.
void preparingAPicture(benchmark::State& state) {
  CrowdInView crowd;
  const View view(*Camera::main(), kPictureSize);
  DrawList list;
  EffectBatch effects;
  for (auto _ : state) {
    state.PauseTiming();
    crowd.scene().runFrame(kStep);
    state.ResumeTiming();
    list.gather(crowd.scene(), view, Quality().detail);
    list.sortIntoBatches(view.frustum, view.frustum);
    effects.gather(crowd.scene(), view, {});
  }
  state.counters["sprites"] = static_cast<double>(effects.quads().size());
}
BENCHMARK(preparingAPicture)->Iterations(200)->Unit(benchmark::kMillisecond);

/// A display shows one or two of these for each frame that has a step.
void frameWithoutAStep(benchmark::State& state) {
  CrowdInView crowd;
  for (auto _ : state) crowd.scene().runFrame(kStep / 1000);
}
BENCHMARK(frameWithoutAStep)->Iterations(500)->Unit(benchmark::kMillisecond);

void wholePicture(benchmark::State& state) {
  CrowdInView crowd;
  const PictureOptions options{.width = kPictureSize.x, .height = kPictureSize.y, .quality = Quality::cheap()};
  drawPicture(crowd.scene(), options);
  for (auto _ : state) benchmark::DoNotOptimize(drawPicture(crowd.scene(), options));
  state.counters["draw calls"] = Renderer::current().statistics().drawCalls;
  state.counters["triangles"] = Renderer::current().statistics().triangles;
}
BENCHMARK(wholePicture)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tussle::lab
