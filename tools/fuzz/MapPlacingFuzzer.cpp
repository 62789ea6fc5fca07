#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/FileError.h"
#include "lab/units/SandboxBench.h"
#include "sandbox/maps/MapSchema.h"

namespace {

/// Seconds that a map that can be fought is fought for, before it is put back.
constexpr float kBattleSeconds = 1;

}  // namespace

/// Any map that decodes is opened in the sandbox, where each thing is placed sanely or left out; if it can be fought,
/// it is fought for a moment and put back. Nothing faults, whatever the map holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tussle;
  SandBoxMap map;
  try {
    map = nrbf::decode<SandBoxMap>({data, size});
  } catch (const FileError&) {
    return 0;
  }
  // One sandbox for all inputs, as the game has: each opened map replaces the last.
  static lab::SandboxBench& bench = *new lab::SandboxBench;
  const int faultsBefore = faultCount();
  bench.open(std::move(map));
  if (bench->battleStart.startBattle() == BattleStart::Started) {
    bench.run(kBattleSeconds);
    bench->battleEnd.endBattle();
    bench.run(0.1f);
  }
  if (faultCount() != faultsBefore) std::abort();
  return 0;
}
