#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Listeners.h"
#include "engine/scene/Component.h"

namespace tussle {

class SandboxMainScript;

/// Carries a campaign map from the main menu into the sandbox, and its victory back into the player's progress.
class SandBoxCustomBattleInit final : public Component {
public:
  /// Under a map's victory key, only this value means that it is won.
  static constexpr int VICTORY_VALUE = 7;

  /// Asks the next sandbox scene to fight this map.
  static void INIT_CUSTOM_BATTLE(std::filesystem::path mapLocation, std::string victoryKey);
  /// Whether this sandbox scene runs a campaign battle. It is settled before the scene's screens wake.
  static bool IS_CUSTOM_BATTLE();
  /// False if the victory did not reach the disk.
  [[nodiscard]] static bool processVictory();

  Ref<SandboxMainScript> mainScript;
  /// 0.5 s into a campaign battle's scene: its map stands, unless `failedToLoad`, and the screen may fade in.
  Listeners ready;

  void initSandBoxCustomBattle();
  bool failedToLoad() const { return failedToLoad_; }

private:
  void awake() override;
  void onDestroy() override;
  Routine initBattle();
  void loadMap();

  bool failedToLoad_ = false;
};

}  // namespace tussle
