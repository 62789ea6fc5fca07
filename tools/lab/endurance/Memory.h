#pragma once

#include <cstddef>
#include <vector>

// Finds what no leak checker can: memory that is still owned, but piles up for as long as the game runs.
namespace tussle::lab {

/// Bytes allocated and not yet freed, at moments that are alike.
struct MemoryCurve {
  std::vector<std::size_t> samples;

  /// The first half is for caches and pools to fill. This is the rise of the lowest level, from the third quarter of
  /// the samples to the fourth.
  std::ptrdiff_t lateGrowth() const;
  bool isFlat() const;
};

/// One battle of every unit type, with every part, fought again and again in one sandbox. Samples the editor after each.
MemoryCurve memoryOverBattles(int battles, float secondsEach, int seed);

/// Spawners that remove their corpses send every unit type against a champion who outlives them all. In each round
/// every spawner's unit is killed at last, and the sample is taken when the corpses have gone.
MemoryCurve memoryOverSpawning(float seconds, int seed);

}  // namespace tussle::lab
