// Sixty legionnaires and two tyrannosaurs on a landscape, at 1280x720 with shadows and a software renderer's settings.
// The time includes reading the picture back, which a window does not do.
#include <benchmark/benchmark.h>

#include "content/landscapes/Landscapes.h"
#include "content/models/Models.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace tussle {
namespace {

// Builds a creature that stands still: the bones are all direct children of the root, not of one
// another, so each is placed by its own position alone.
void addCreature(Scene& scene, std::string_view name, const Pose& pose) {
  Object& root = scene.createObject("Creature", pose);
  std::vector<Object*> bones;
  // The list keeps the skeleton's order, and `bind` gets it only after the last bone has been
  // made.
  for (const Bone& bone : modelSkeleton(name).bones) {
    bones.push_back(&root.addChild(bone.name, {bone.position}));
    if (!bone.holds.empty())
      bones.back()->addChild("Gear", {Vec3(0), bone.mount}).add<MeshRenderer>(modelMesh(bone.holds));
  }
  root.add<SkinnedRenderer>(modelMesh(name)).bind(bones);
}

void drawBattle(benchmark::State& state, std::string_view landscape, const SkyLook& sky) {
  Scene scene;
  addLandscapeLook(scene.createObject("Landscape"), landscape);
  scene.createObject("Sky").add<Sky>(sky);
  addCreature(scene, "trex", {{-3.6f, 0, 7.5f}, fromYaw(132)});
  addCreature(scene, "trex", {{-7.2f, 0, -3.5f}, fromYaw(96)});
  Random random;
  for (int i = 0; i < 60; ++i) {
    // Integer division makes ten rows of six: `i % 6` is the column and `i / 6 - 5` the row, from
    // -5 to 4. Soldier 13 is in column 1 and row -3, so at x 1.5 and z -4.5 before the random
    // shift.
    const Vec3 place = Vec3(i % 6, 0, i / 6 - 5) * 1.5f + horizontal(random.insideUnitSphere()) * 0.4f;
    addCreature(scene, "legionnaire", {place, fromYaw(random.range(-110, -70))});
  }
  Object& eye = scene.createObject("Camera", {{-1.5f, 7.2f, -21.5f}});
  eye.lookAt({-0.5f, 2.1f, 0});
  eye.add<Camera>().fieldOfView = 42;

  const PictureOptions options{.quality = Quality::cheap()};
  // One picture is drawn ahead of the loop, so that whatever only the first drawing has to set up
  // stays out of the time.
  drawPicture(scene, options);
  for (auto _ : state) benchmark::DoNotOptimize(drawPicture(scene, options));
  state.counters["draw calls"] = Renderer::current().statistics().drawCalls;
  state.counters["triangles"] = Renderer::current().statistics().triangles;
}

// Real time, because the library otherwise goes by the CPU time of the calling thread, which
// leaves out waiting and the work of other threads.
BENCHMARK_CAPTURE(drawBattle, meadow, "meadow", daySky())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawBattle, forest, "forest", daySky())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawBattle, arenaByFirelight, "arena", nightSky())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawBattle, island, "island", daySky())->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tussle
