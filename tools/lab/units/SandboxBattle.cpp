#include "lab/units/SandboxBattle.h"

#include "app/TemplateTable.h"
#include "sandbox/Sandbox.h"

namespace tussle::lab {

SandboxBattle::SandboxBattle(SandBoxMap map, int seed) : freshStart_(seed) {
  /// Seconds in the editor, in which the units take their health and find their feet.
  constexpr float kSettlingTime = 0.3f;
  std::optional<Sandbox> sandbox;
  scene_.populate([&](Scene& scene) { sandbox.emplace(buildSandbox(scene, templateTable())); });
  scene_.runFrame(kStep);
  sandbox->mainScript.restoreSavedMap(std::move(map), true);
  scene_.runFor(kSettlingTime);
  if (sandbox->battleStart.startBattle() != BattleStart::Started) {
    throw std::invalid_argument("The battle cannot start: a side has no army, or the map lacks its flag");
  }
}

}  // namespace tussle::lab
