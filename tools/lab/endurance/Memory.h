#pragma once

#include <cstddef>
#include <vector>

// Finds what no leak checker can: memory that is still owned, but piles up for as long as the game runs.
namespace tussle::lab {

/// Bytes allocated and not yet freed, at moments that are alike.
struct MemoryCurve {
  std::vector<std::size_t> samples;
  /// Bytes of `lateGrowth` that still count as flat.
  std::ptrdiff_t allowedGrowth = 0;

  /// The first half is for caches and pools to fill. This is the rise of the lowest level, from the third quarter of
  /// the samples to the fourth.
  std::ptrdiff_t lateGrowth() const;
  bool isFlat() const;
};

/// One battle of every unit type, with every part, fought again and again in one sandbox. Samples the editor after
/// each.
MemoryCurve memoryOverBattles(int battles, float secondsEach, int seed);

/// Spawners that remove their corpses send `units`, or else every type, against each other and against one soldier who
/// outlives them all. Each round ends with the death of the survivors, and is sampled when the corpses have gone.
MemoryCurve memoryOverSpawning(float seconds, int seed, std::vector<int> units = {});

}  // namespace tussle::lab
