#pragma once

#include <functional>
#include <map>
#include <string>

namespace tussle::lab {

/// What a unit is worth in a fight: the most legionnaires that it beats on at least half of the seeds. A block that
/// falls to what the unit left on its way, such as its bomb, counts as beaten even when the unit fell first.
struct Worth {
  int index = 0;
  std::string name;
  float price = 0;
  /// A unit cheaper than a squad fights as a group of about a squad's price.
  int group = 1;
  int legionnaires = 0;
  float legionnairePrice = 0;
  /// By count of legionnaires: the group's wins and the battles fought. A count stops once its answer is sure.
  std::map<int, std::pair<int, int>> tally;
  int faults = 0;

  /// The price of the legionnaires beaten.
  float worth() const { return legionnairePrice * static_cast<float>(legionnaires); }
  float groupPrice() const { return price * static_cast<float>(group); }
  float ratio() const { return groupPrice() > 0 ? worth() / groupPrice() : 0; }
  std::string toJson() const;
};

struct WorthOptions {
  int index = 0;
  int seeds = 10;
  int firstSeed = 1;
  float seconds = 180;
};

/// Fights the unit, or its group, against blocks of legionnaires on `seeds` seeds from `firstSeed`, and searches for
/// the largest block that it beats. Throws when the table has no such unit.
Worth measureWorth(const WorthOptions& options);

/// Whether `wins(seed)` holds for at least half of seeds 1 to `seeds`; asks no further once that is sure.
bool winsHalf(int seeds, const std::function<bool(int seed)>& wins);

/// The largest count from 1 to `most` for which `beats` holds, or 0, taking it to hold up to some count and no
/// further. Doubles or halves from `guess` to bracket that count, then halves the bracket.
int largestBeaten(int guess, int most, const std::function<bool(int count)>& beats);

}  // namespace tussle::lab
