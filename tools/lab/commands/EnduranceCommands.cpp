/*
 * Builds three long-running commands that search the game for faults, lost units and growing
 * memory. Each command keeps its options in a shared struct, which the command-line flags fill
 * through raw pointers before the lambda reads it. The work itself is done by the lab's endurance
 * functions; the code here loops over seeds or settings, gathers their results as JSON and judges
 * them. Every run ends in finish, where the command's own verdict and the fault count become the
 * exit code.
 */
#include <unistd.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/TemplateTable.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "lab/commands/Commands.h"
#include "lab/endurance/Memory.h"
#include "lab/endurance/RandomBattle.h"
#include "lab/endurance/RandomPlayer.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle::lab {
namespace {

using Json = nlohmann::ordered_json;

/// At once, so that a crash does not take the lines before it along.
void printLine(const Json& json) {
  // An indent of -1 keeps each report on one line, and the replace handler swaps invalid UTF-8 for
  // a substitute character where dump would otherwise throw.
  fmt::print("{}\n", json.dump(-1, ' ', false, Json::error_handler_t::replace));
  std::fflush(stdout);
}

// Returns 0 only when the caller's verdict holds and no fault was counted: a passed run with two
// faults still gives 1. The count is taken whole, with no earlier reading subtracted.
int finish(Json report, bool passed = true) {
  report["faults"] = faultCount();
  printLine(report);
  return passed && faultCount() == 0 ? 0 : 1;
}

struct BattleOptions {
  int seed = 1;
  int count = 200;
  float seconds = 30;
  int threads = 0;
  int squads = 0;
};

// The seeds run from seed up to, but not including, seed + count: 5 and 3 fight battles 5, 6 and
// 7. One Coverage is handed to all of the battles, so the summary speaks for the run as a whole.
int fightRandomBattles(const BattleOptions& options) {
  setPhysicsThreads(options.threads);
  Coverage coverage;
  Json gaping = Json::array();
  for (int seed = options.seed; seed < options.seed + options.count; ++seed) {
    const BattleReport report = fightRandomBattle(seed, options.seconds, coverage, {}, options.squads);
    // Parsing the report nests it as an object; added as text it would be printed as one quoted
    // string.
    printLine({{"seed", seed}, {"battle", Json::parse(report.toJson())}});
    // A wide gap does not end the run. Its seed is kept, and a single entry here makes the final
    // verdict fail.
    if (report.jointGapP99 > kJointGapBar) gaping.push_back(seed);
  }
  // Templates and landscapes that no battle covered share this one list. It is only reported and
  // has no part in the verdict, since a short run cannot reach them all.
  Json missed = Json::array();
  for (const PrefabEntry& entry : templateTable()) {
    if (!coverage.templates.contains(entry.index)) missed.push_back(entry.name);
  }
  for (const LandscapeEntry& entry : landscapeTable()) {
    if (!coverage.landscapes.contains(entry.index)) missed.push_back(entry.name);
  }
  return finish({{"templates", coverage.templates.size()},
                 {"landscapes", coverage.landscapes.size()},
                 {"missed", missed},
                 {"jointGapsOverBar", gaping}},
                gaping.empty());
}

/// Keeps the random player away from the real player's maps and progress.
class ThrowawayHome {
public:
  // The folder already exists here, because folder_ is initialised before the constructor's body
  // runs. The 1 makes setenv replace values that the user has set.
  ThrowawayHome() {
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  // A copy would name the same folder, and whichever was destroyed first would delete it under the
  // other.
  ThrowawayHome(const ThrowawayHome&) = delete;
  ThrowawayHome& operator=(const ThrowawayHome&) = delete;
  ~ThrowawayHome() { std::filesystem::remove_all(folder_); }

private:
  static std::string makeFolder() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string, which then holds
    // the real path. If it fails, the constructor throws before either variable is changed.
    std::string name = std::filesystem::temp_directory_path() / "tussle-lab-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
  }

  std::string folder_ = makeFolder();
};

int playRandomly(const PlayOptions& options) {
  // Must come before playAtRandom, so that the game finds the redirected folders, and lives until
  // the return, when the folder is deleted with all that was saved in it.
  const ThrowawayHome home;
  const PlayReport report = playAtRandom(options);
  // Controls that were seen but never used. Those used are the remainder: 40 controls with 3
  // unused report 37. Neither number affects the verdict, which rests on faults alone.
  Json unused = Json::array();
  for (const auto& [path, uses] : report.controls) {
    if (uses == 0) unused.push_back(path);
  }
  return finish({{"launches", report.launches},
                 {"battles", report.battles},
                 {"campaignBattles", report.campaignBattles},
                 {"scenes", report.scenes},
                 {"popUps", report.popUps},
                 {"usedControls", report.controls.size() - unused.size()},
                 {"unusedControls", unused}});
}

struct MemoryOptions {
  int seed = 1;
  int battles = 50;
  float battleSeconds = 20;
  float spawningSeconds = 600;
  /// Template indices, split by commas; none for every unit type.
  std::string units;
  int threads = 0;
};

// "4,17" gives 4 and 17, and an empty list gives no indices. An entry that does not start with a
// number, such as the empty one in "4,,17", makes std::stoi throw.
std::vector<int> indicesIn(const std::string& list) {
  std::vector<int> indices;
  std::istringstream in(list);
  for (std::string index; std::getline(in, index, ',');) indices.push_back(std::stoi(index));
  return indices;
}

// Runs up to two measurements, each skipped when its option is 0 or less, and then absent from the
// report. With both skipped, only faults can fail the run.
int measureMemory(const MemoryOptions& options) {
  setPhysicsThreads(options.threads);
  Json report = Json::object();
  bool isFlat = true;
  const auto note = [&](const char* name, const MemoryCurve& curve) {
    report[name] = {{"bytes", curve.samples},
                    {"lateGrowth", curve.lateGrowth()},
                    {"allowedGrowth", curve.allowedGrowth},
                    {"flat", curve.isFlat()}};
    // One curve that is not flat fails the run for good, yet the next measurement still takes
    // place and is reported.
    isFlat = isFlat && curve.isFlat();
  };
  if (options.battles > 0) note("battles", memoryOverBattles(options.battles, options.battleSeconds, options.seed));
  if (options.spawningSeconds > 0)
    note("spawning", memoryOverSpawning(options.spawningSeconds, options.seed, indicesIn(options.units)));
  return finish(report, isFlat);
}

}  // namespace

// The flags hold raw pointers into options, and the lambda's shared_ptr keeps the struct alive
// after this function returns. The same holds for the two commands below.
Command randomBattlesCommand() {
  const auto options = std::make_shared<BattleOptions>();
  return {"random-battles",
          "Fights on random maps of every template, and fails on a fault, a unit lost through the ground, or a battle "
          "whose joint gaps reach beyond 8 cm in their 99th percentile",
          {{"--seed", &options->seed, "Of the first battle; the others count on from it"},
           {"--count", &options->count, "How many"},
           {"--seconds", &options->seconds, "The longest that each may last"},
           {"--threads", &options->threads, "For the physics; 0 for as many as it likes. Battles are the same on any"},
           {"--squads", &options->squads, "A unit's template index: it fills about half the squads"}},
          [options] { return fightRandomBattles(*options); }};
}

Command randomPlayCommand() {
  const auto options = std::make_shared<PlayOptions>();
  return {"random-play",
          "Presses, drags and types at random all over the game, and fails on a fault",
          {{"--seed", &options->seed, "The same seed gives the same actions"},
           {"--seconds", &options->seconds, "Of play"},
           {"--draw", &options->draw, "Also draws a frame every few seconds"},
           {"--sound", &options->sound, "Also mixes the sound"},
           {"--trace", &options->trace, "Logs every action"}},
          [options] { return playRandomly(*options); }};
}

Command memoryCommand() {
  const auto options = std::make_shared<MemoryOptions>();
  return {
      "memory",
      "Fails if the memory in use keeps growing over battles in a row, or while spawners run",
      {{"--seed", &options->seed, "The same seed gives the same run"},
       {"--battles", &options->battles, "How many in a row; 0 for none"},
       {"--battle-seconds", &options->battleSeconds, "The longest that each may last"},
       {"--spawning-seconds", &options->spawningSeconds, "How long the spawners run; 0 for not at all"},
       {"--units", &options->units, "What the spawners send, as template indices split by commas; every type if none"},
       {"--threads", &options->threads, "For the physics; 0 for all the cores"}},
      [options] { return measureMemory(*options); }};
}

}  // namespace tussle::lab
