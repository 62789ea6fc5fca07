#pragma once

#include <optional>

#include "engine/core/Listeners.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class SandboxMainScript;

enum class BattleOutcome { Undecided, Victory, Defeat };

/// Decides a battle by its map's rules, once a second. Its object is on from a battle's start to its announcement.
class SandboxVictoryChecker final : public Component {
public:
  /// A unit of team 1 has touched the flag since the battle began.
  static inline bool capturedTheFlag = false;

  /// Living units count, and spawners that still produce.
  static bool playerHasAnArmy();
  static bool enemyArmiesDefeated();

  Ref<SandboxMainScript> mainScript;
  /// 1.5 s after the decision: time for the pop-up of `outcome()`. A campaign victory has been recorded by then.
  Listeners announced;

  /// Of the battle that runs, or of the last one.
  BattleOutcome outcome() const { return outcome_; }
  /// The whole seconds left at the last check. Nothing when there is no count-down to show.
  std::optional<int> victoryTime() const;
  std::optional<int> defeatTime() const;
  /// The announced victory could not be written to the player's progress.
  bool failedToSaveVictory() const { return failedToSaveVictory_; }

private:
  void onEnable() override;
  void update() override;

  BattleOutcome deathMatch() const;
  BattleOutcome captureTheFlag() const;
  BattleOutcome checkTimers() const;
  std::optional<int> countDown(int limit) const;
  Routine endBattleProcessing(float waitTime);

  BattleOutcome outcome_ = BattleOutcome::Undecided;
  float battleStartTime_ = 0;
  /// Seconds of battle at the last check.
  float elapsed_ = 0;
  Cooldown nextCheck_;
  bool failedToSaveVictory_ = false;
};

/// On the flag's trigger.
class CaptureTheFlag final : public Component, public ContactListener {
public:
  void onTriggerEnter(Collider& other) override;
};

/// On a kill volume's trigger: what falls in dies, unless it can fly.
class DeathNet final : public Component, public ContactListener {
public:
  void onTriggerEnter(Collider& other) override;
  /// When the battle begins: what fell in while nothing could die, a unit placed by a cliff in the editor, dies now.
  /// It would else live on where nothing can reach it, and its side would never lose.
  void catchWhatLiesIn();
};

}  // namespace tussle
