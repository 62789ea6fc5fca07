/*
 * Builds the sandbox scene and drives it through opening a map, starting the battle and running to
 * a result. A map must be opened before the battle starts, since the start is refused without both
 * armies.
 */
#include "lab/units/SandboxBench.h"

#include "app/TemplateTable.h"
#include "content/text/TextFile.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/maps/MapText.h"

namespace tussle::lab {
namespace {

/// Seconds in the editor, in which the units take their health and find their feet.
constexpr float kSettlingTime = 0.3f;

}  // namespace

SandboxBench::SandboxBench() {
  scene_.populate([this](Scene& scene) { sandbox_.emplace(buildSandbox(scene, templateTable())); });
  run(Clock::kDefaultFixedStep);
}

void SandboxBench::open(SandBoxMap map) {
  openMap(sandbox_->mainScript, std::move(map));
  run(kSettlingTime);
}

void SandboxBench::open(std::string_view text) {
  open(readMapText(parseStatements(text)));
}

void SandboxBench::startBattle() {
  const BattleStart start = sandbox_->battleStart.startBattle();
  if (start == BattleStart::NeedsBothArmies) throw std::invalid_argument("The map lacks one of the two armies");
  if (start == BattleStart::NeedsCaptureFlag) throw std::invalid_argument("The map lacks the flag to capture");
}

// The limit counts from the present scene time. The outcome is tested before stepping, so a
// decided battle returns at once, and one still open at the limit returns Undecided.
BattleOutcome SandboxBench::runUntilDecided(float limit) {
  const SandboxVictoryChecker& checker = sandbox_->victoryChecker;
  for (const float end = now() + limit; now() < end && checker.outcome() == BattleOutcome::Undecided;) {
    run(Clock::kDefaultFixedStep);
  }
  return checker.outcome();
}

}  // namespace tussle::lab
