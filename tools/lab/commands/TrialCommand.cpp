#include <fmt/core.h>

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "lab/commands/Commands.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/weapons/Range.h"

namespace tussle::lab {
namespace {

constexpr int kLegionnaire = 33;

struct Options {
  std::string parts;
  int host = 87;
  /// The host's health over its own, so that the part has time to show what it does.
  float health = 10;
  int enemy = kLegionnaire;
  int enemies = 10;
  float range = 6;
  float seconds = 60;
  int seed = 1;
  /// On the side facing the enemies, where they walk into it, and not on top.
  bool front = false;
};

/// The parts named by a list of indices and palette groups, such as "arms,4089".
std::vector<PrefabEntry> chosenParts(const PrefabsManager& table, const std::string& list) {
  std::vector<PrefabEntry> parts;
  std::istringstream words(list);
  for (std::string word; std::getline(words, word, ',');) {
    int index = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
    if (error == std::errc() && end == word.data() + word.size()) {
      const PrefabEntry* entry = table.getPrefab(index);
      if (!entry || entry->kind() != PrefabKind::Part) throw std::invalid_argument(fmt::format("{} is no part", word));
      parts.push_back(*entry);
      continue;
    }
    const std::size_t before = parts.size();
    for (const PrefabEntry& entry : table.entries()) {
      if (entry.kind() == PrefabKind::Part && entry.group == word) parts.push_back(entry);
    }
    if (parts.size() == before) throw std::invalid_argument(fmt::format("'{}' is neither a part nor a group", word));
  }
  return parts;
}

/// The host alone, or carrying the part on top, against a block of legionnaires.
BattleReport fight(const Options& options, const PrefabEntry* part) {
  Arena arena(options.seed);
  IAnimal& host = arena.place(options.host, {}, 0, {.healthMultiplier = options.health});
  if (part) mount(host, part->index, options.front ? kForward : kUp);
  placeCrowd(arena, options.enemy, options.enemies, kForward * options.range);
  arena.startBattle();
  return watchBattle(arena.scene(), options.seconds);
}

/// A weapon must hurt the enemy; armour must spare its host some of what the bare host takes.
int trial(const Options& options) {
  // Copies, since the table goes with its arena.
  const std::vector<PrefabEntry> parts = [&] {
    const Arena arena(options.seed);
    return chosenParts(arena.prefabs(), options.parts);
  }();
  /// Health a second that the bare host loses.
  std::optional<float> bareLoss;
  int failed = 0;
  for (const PrefabEntry& entry : parts) {
    const PrefabEntry* part = &entry;
    const int faultsBefore = faultCount();
    const BattleReport report = fight(options, part);
    const bool armour = part->group == "armour";
    if (armour && !bareLoss) {
      const BattleReport bare = fight(options, nullptr);
      bareLoss = bare.damage[1] / bare.seconds;
      fmt::print("{{\"bare\":{},\"taken\":{:.0f},\"seconds\":{:.1f}}}\n", options.host, bare.damage[1], bare.seconds);
    }
    const bool works = armour ? report.damage[1] / report.seconds < *bareLoss : report.damage[0] > 0;
    const bool passed = works && faultCount() == faultsBefore && report.faults == 0;
    failed += passed ? 0 : 1;
    fmt::print(
        "{{\"index\":{},\"name\":\"{}\",\"dealt\":{:.0f},\"taken\":{:.0f},\"seconds\":{:.1f},"
        "\"jointGapP99\":{:.3f},\"faults\":{},\"passed\":{}}}\n",
        part->index, part->name, report.damage[0], report.damage[1], report.seconds, report.jointGapP99, report.faults,
        passed);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace

Command trialCommand() {
  const auto options = std::make_shared<Options>();
  return {"trial",
          "Has a custom unit carrying each part fight a block of legionnaires, and fails on a fault, on a weapon that "
          "deals no damage, or on armour that spares its host nothing",
          {{"PARTS", &options->parts, "Part indices and palette groups, as arms,4089"},
           {"--host", &options->host, "The index of the unit that carries the part"},
           {"--health", &options->health, "The host's health over its own"},
           {"--enemy", &options->enemy, "The index of the enemies' unit"},
           {"--enemies", &options->enemies, "How many"},
           {"--range", &options->range, "Metres to them"},
           {"--seconds", &options->seconds, "The longest that a fight lasts"},
           {"--seed", &options->seed, ""},
           {"--front", &options->front, "Mounts each part on the side that faces the enemies"}},
          [options] { return trial(*options); }};
}

}  // namespace tussle::lab
