/*
 * Collects the reset functions that OnRestart objects register and runs them in that order before
 * reseeding the random numbers.
 */
#include "engine/core/ProcessState.h"

#include <vector>

#include "engine/core/Random.h"

namespace tussle {
namespace {

std::vector<std::function<void()>>& resets() {
  // Built on first use, so globals in other files can register during start-up.
  static std::vector<std::function<void()>> all;
  return all;
}

}  // namespace

OnRestart::OnRestart(std::function<void()> reset) {
  resets().push_back(std::move(reset));
}

void restartProcessState(std::uint64_t seed) {
  for (const auto& reset : resets()) reset();
  seedRandom(seed);
}

}  // namespace tussle
