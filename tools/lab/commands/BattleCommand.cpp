/*
 * Fights one battle in the sandbox and prints its report as JSON. The command line fills Options,
 * mapOf turns them into a map, and fight opens that map and has watchBattle run it. If a folder
 * for pictures is given, cameraCrew supplies the callback that takes them, framed by
 * thickOfTheFight. The exit code tells whether faults were logged, not who won.
 */
#include <algorithm>
#include <filesystem>

#include "content/text/TextFile.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/Photographer.h"
#include "lab/units/SandboxBattle.h"
#include "sandbox/maps/MapText.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/maps/ShippedMaps.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle::lab {
namespace {

struct Options {
  std::array<std::string, 2> armies;
  std::string map;
  int seed = 1;
  float seconds = 180;
  float scale = 1;
  float health = 1;
  std::string shots;
  float shotEvery = 3;
  float firstShot = 0;
  float aftermath = 5;
  bool noGore = false;
  int threads = 0;
};

/// The two enemies that are nearest to each other, and some of the ground around them.
Bounds thickOfTheFight(float scale) {
  constexpr Vec3 kLeastHalfView{3, 0, 3};
  Bounds view;
  float nearest = std::numeric_limits<float>::max();
  const IAnimal* closest = nullptr;
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    const Ref<IAnimalInfo>& enemy = animal->enemySearcher->closestEnemy;
    // A unit without an enemy gets the current nearest distance, so it cannot displace an earlier
    // find. With distances 9, none and 4, the first unit is taken, the second ties at 9 and the
    // third wins. The first unit is taken in any case, so closest is null only when there are no
    // units.
    const float apart = enemy ? distance(enemy->position(), animal->animalInfo->position()) : nearest;
    if (apart < nearest || !closest) closest = animal.get();
    nearest = std::min(nearest, apart);
  }
  if (!closest) return Bounds::around({}, kLeastHalfView);
  view = skinBounds(closest->object());
  if (const auto& enemy = closest->enemySearcher->closestEnemy) view.include(skinBounds(enemy->animalScript->object()));
  // Keeps some ground in view even for tiny units: at scale 2, at least 6 to either side of the
  // middle along x and z.
  view.include(Bounds::around(horizontal(view.center()), kLeastHalfView * scale));
  return view;
}

constexpr Viewpoint kViewpoint{.yaw = -65, .pitch = 22, .fieldOfView = 36};
constexpr float kAspect = 16.f / 9;

/// For `watchBattle`: takes a picture every so often.
std::function<void()> cameraCrew(Scene& scene, const Options& options) {
  if (options.shots.empty()) return {};
  std::filesystem::create_directories(options.shots);
  // Health bars turn to the camera in the steps after it moved: so also for a picture in the first step.
  aimCamera(scene, thickOfTheFight(options.scale), kViewpoint, kAspect);
  // The scene and the options are held by reference and must outlive the callback; start and next
  // are its own and change between calls.
  return [&scene, &options, start = now(), next = options.firstShot]() mutable {
    // With next at 3, calls do nothing until two steps before second 3, then only aim the camera,
    // and from 3 on save 003.00.png. If the first shot is at 0 there is no time to aim, which is
    // why the camera is also aimed before this callback is returned.
    if (now() - start < next - 2 * kStep) return;
    if (now() - start < next) return aimCamera(scene, thickOfTheFight(options.scale), kViewpoint, kAspect);
    savePicture(std::filesystem::path(options.shots) / fmt::format("{:06.2f}.png", next),
                photograph(scene, thickOfTheFight(options.scale), kViewpoint, 1280, 720));
    // Counting from the planned time, not from now, keeps late steps from adding up.
    next += options.shotEvery;
  };
}

SandBoxMap mapOf(const Options& options) {
  // The first match decides: a map given by name overrides both teams, and a shipped name comes
  // before any file. A path that does not end in .txt is read as a saved map file.
  if (options.map.empty()) return drawUp(options.armies, options.scale, options.health);
  if (std::ranges::count(shippedMapNames(), options.map) > 0) return readShippedMapText(options.map);
  if (options.map.ends_with(".txt")) {
    const Bytes text = readFile(options.map);
    return readMapText(parseStatements({reinterpret_cast<const char*>(text.data()), text.size()}, options.map));
  }
  return SandBoxMapPersister::readMap(options.map);
}

int fight(const Options& options) {
  // Taken before the map is read, so that faults from reading and placing it count as well as
  // those of the battle.
  const int faultsBefore = faultCount();
  setPhysicsThreads(options.threads);
  SandboxBattle battle(mapOf(options), options.seed);
  if (!options.noGore) GameSettings::setGoreOn();
  BattleReport report =
      watchBattle(battle.scene(), options.seconds, cameraCrew(battle.scene(), options), options.aftermath);
  report.faults = faultCount() - faultsBefore;
  fmt::print("{}\n", report.toJson());
  return report.faults == 0 ? 0 : 1;
}

}  // namespace

// The arguments point into these options, which are filled only after this function has returned.
// The shared pointer captured by the run function keeps them alive for as long as the command or a
// copy of it exists.
Command battleCommand() {
  const auto options = std::make_shared<Options>();
  return {
      "battle",
      "Has two blocks of units, or a map, fight it out in the sandbox, and prints how it went",
      {{"--team1", &options->armies[0], "INDEXxCOUNT, or several with commas between: 8x1,18x4"},
       {"--team2", &options->armies[1], "The same"},
       {"--map", &options->map,
        "In place of the teams: a map file, a map text (.txt), or a shipped map such as prepared/siege"},
       {"--seed", &options->seed, "The same seed gives the same battle"},
       {"--seconds", &options->seconds, "The longest that it may last"},
       {"--scale", &options->scale, "The size of every unit"},
       {"--health", &options->health, "Multiplies the health of every unit"},
       {"--shots", &options->shots, "A folder for pictures of the thick of the fight"},
       {"--shot-every", &options->shotEvery, "Seconds between those pictures"},
       {"--first-shot", &options->firstShot, "Seconds before the first of them"},
       {"--aftermath", &options->aftermath,
        "Seconds after the verdict in which what is still on its way, rockets or a bomb on its fuse, adds to the "
        "damage"},
       {"--no-gore", &options->noGore, "With the gore setting off"},
       {"--threads", &options->threads, "For the physics; 0 for all the cores. The battle is the same on any number"}},
      [options] { return fight(*options); }};
}

}  // namespace tussle::lab
