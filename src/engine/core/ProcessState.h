#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace tussle {

/// Declared beside state that outlives scenes, to say how that state looks in a new process:
///   const OnRestart forgetUnits([] { animalRegister.clear(); });
struct OnRestart {
  explicit OnRestart(std::function<void()> reset);
};

/// Puts all such state back and seeds the random streams, so that what follows runs as it would in a new process.
/// For tests and the lab; no scene may exist.
void restartProcessState(std::uint64_t seed);

}  // namespace tussle
