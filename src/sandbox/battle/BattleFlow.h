#pragma once

#include "engine/core/Listeners.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

// A battle is a phase of the sandbox scene: its start stores the map, and its end restores it.
namespace tussle {

class AudioSourceControl;
class SandboxMainScript;
class SandboxVictoryChecker;
class TimeSpeedControl;

enum class BattleStart { Started, AlreadyRunning, NeedsBothArmies, NeedsCaptureFlag };

class StartSandBoxBattle final : public Component {
public:
  Ref<SandboxMainScript> mainScript;
  Ref<SandboxVictoryChecker> victoryChecker;
  Listeners started;

  /// A refusal changes nothing.
  BattleStart startBattle();
  bool thereIsACaptureFlag() const;

private:
  Routine setUpLandscapeAndEnableAnimalAI();
};

class EndSandboxBattle final : public Component {
public:
  Ref<StartSandBoxBattle> startSandBoxBattle;
  Ref<TimeSpeedControl> timeSpeedControl;
  /// The editor is back.
  Listeners ended;

  /// Decided or not. Does nothing in the editor.
  void endBattle();
};

/// Plays the battle music while a battle runs and some unit has an enemy.
class SandBoxBattleMusic final : public Component {
public:
  Ref<AudioSourceControl> battleMusicScript;

private:
  void update() override;

  Cooldown nextCheck_;
};

}  // namespace tussle
