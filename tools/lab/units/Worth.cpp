#include "lab/units/Worth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/TemplateTable.h"
#include "engine/core/Log.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "sandbox/maps/TemplateIndices.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// The yardstick, and the price of the smallest army that is worth measuring against it.
constexpr int kLegionnaire = 33;
constexpr float kSquadPrice = 30;
/// Legionnaires beyond which the search gives up: no unit is worth a legion.
constexpr int kMostLegionnaires = 400;
/// Seconds after a lost battle in which what the unit left on its way, a bomb on its fuse or rockets in the air, may
/// still finish the block.
constexpr float kAftermath = 5;

double rounded(float value, double precision) {
  return std::round(value * precision) / precision;
}

class WorthBattles {
public:
  WorthBattles(const WorthOptions& options, Worth& worth) : options_(options), worth_(worth) {}

  bool beats(int legionnaires) {
    auto& [wins, fought] = worth_.tally[legionnaires];
    return winsHalf(options_.seeds, [&](int seed) {
      const bool won = fight(legionnaires, options_.firstSeed + seed - 1);
      wins += won ? 1 : 0;
      ++fought;
      return won;
    });
  }

private:
  /// Whether the unit's side wins, or takes the whole block down with it.
  bool fight(int legionnaires, int seed) {
    const int faultsBefore = faultCount();
    const std::array<std::string, 2> armies{fmt::format("{}x{}", worth_.index, worth_.group),
                                            fmt::format("{}x{}", kLegionnaire, legionnaires)};
    SandboxBattle battle(drawUp(armies), seed);
    const BattleReport report = watchBattle(battle.scene(), options_.seconds);
    if (report.winner == 2) battle.scene().runFor(kAftermath);
    worth_.faults += faultCount() - faultsBefore;
    return report.winner == 1 || (report.winner == 2 && !legionnaireStanding());
  }

  static bool legionnaireStanding() {
    return std::ranges::any_of(IAnimal::animalRegister,
                               [](const Ref<IAnimal>& unit) { return unit && unit->getTeam() != kPlayerTeam; });
  }

  const WorthOptions& options_;
  Worth& worth_;
};

/// What one placed unit adds to its army: its own price and those of the units that it brings, as a hive its bugs.
float armyValueOf(int index) {
  Arena arena;
  arena.place(index, {});
  arena.run(kStep);
  float value = 0;
  for (const Ref<IAnimal>& animal : IAnimal::getAnimalRegister()) value += animal ? animal->getPrice() : 0;
  return value;
}

}  // namespace

bool winsHalf(int seeds, const std::function<bool(int seed)>& wins) {
  const int needed = (seeds + 1) / 2;
  int won = 0;
  for (int seed = 1; seed <= seeds && won < needed && seed - 1 - won <= seeds - needed; ++seed) {
    won += wins(seed) ? 1 : 0;
  }
  return won >= needed;
}

int largestBeaten(int guess, int most, const std::function<bool(int count)>& beats) {
  int low = 0;          // beaten, or none
  int high = most + 1;  // not beaten, or beyond the search
  int count = std::clamp(guess, 1, most);
  if (beats(count)) {
    for (low = count; low < most; low = count) {
      count = std::min(2 * low, most);
      if (!beats(count)) {
        high = count;
        break;
      }
    }
  } else {
    for (high = count; high > 1; high = count) {
      count = high / 2;
      if (beats(count)) {
        low = count;
        break;
      }
    }
  }
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (beats(middle) ? low : high) = middle;
  }
  return low;
}

Worth measureWorth(const WorthOptions& options) {
  if (options.seeds < 1) throw std::invalid_argument("A worth needs at least one seed");
  const PrefabsManager prefabs(templateTable());
  const PrefabEntry& unit = unitEntry(prefabs, options.index);
  Worth worth{.index = unit.index, .name = unit.name, .price = armyValueOf(unit.index)};
  worth.legionnairePrice = unitEntry(prefabs, kLegionnaire).price;
  if (worth.price > 0) worth.group = std::max(1, static_cast<int>(std::lround(kSquadPrice / worth.price)));
  WorthBattles battles(options, worth);
  const int guess = static_cast<int>(std::lround(worth.groupPrice() / worth.legionnairePrice));
  worth.legionnaires =
      largestBeaten(guess, kMostLegionnaires, [&](int legionnaires) { return battles.beats(legionnaires); });
  return worth;
}

std::string Worth::toJson() const {
  nlohmann::ordered_json json{
      {"index", index},
      {"name", name},
      {"price", price},
      {"group", group},
      {"legionnaires", legionnaires},
      {"worth", worth()},
      {"ratio", rounded(ratio(), 100)},
      {"faults", faults},
  };
  for (const auto& [count, result] : tally) json["wins"][std::to_string(count)] = {result.first, result.second};
  return json.dump();
}

}  // namespace tussle::lab
