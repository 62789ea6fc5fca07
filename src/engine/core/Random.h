#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace tussle {

/// A PCG generator: the same seed gives the same numbers on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed = 1);

  std::uint32_t next();
  /// Both ends included.
  float range(float min, float max);
  /// From `min` up to but not including `end`; `min` when that is empty.
  int below(int min, int end);
  bool chance(float probability) { return range(0, 1) < probability; }
  Vec3 insideUnitSphere();
  Vec3 direction();

  /// One element of a container that is not empty.
  template <class Container>
  const auto& pick(const Container& choices) {
    return *std::next(std::begin(choices), below(0, static_cast<int>(std::size(choices))));
  }

private:
  std::uint64_t state_ = 0;
};

/// The stream of everything that decides a battle.
Random& gameRandom();
/// The stream of sounds and visual effects, so that they cannot change a battle.
Random& effectsRandom();
void seedRandom(std::uint64_t seed);

}  // namespace tussle
