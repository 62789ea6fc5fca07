#pragma once

#include <string>

#include "engine/core/Listeners.h"
#include "engine/scene/Component.h"
#include "sandbox/maps/MapHistory.h"
#include "sandbox/maps/MapSettings.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/maps/TemplateIndices.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/damage/Truce.h"

namespace tussle {

class AudioSourceControl;
class LandscapeMapManager;
class LightingManager;
class PlacedThings;
class SandBoxCustomBattleInit;
class WindZone;

/// An army's price and head count.
struct TeamStats {
  float value = 0;
  int unitCount = 0;

  /// As in "12.5/3".
  std::string text() const;
};

/// What a restore could not bring back, for the player to be told.
struct RestoreProblems {
  PlacedThings::Skipped skipped;
  int movedApart = 0;
  /// The map named no landscape that exists, and stands on the first.
  bool replacedLandscape = false;

  explicit operator bool() const { return skipped.total() > 0 || movedApart > 0 || replacedLandscape; }
};

/// The sandbox's controller. It holds the current map (`sandBoxMap`) with its settings, turns the scene into that map
/// and the map into the scene, and keeps the undo history and the armies' statistics.
class SandboxMainScript final : public Component, public MapSettings, public IBattlefield {
public:
  static inline bool BATTLE_IN_PROGRESS = false;
  /// Outside a battle the units are the player's map, which nothing may hurt.
  static void setBattleInProgress(bool inProgress) {
    BATTLE_IN_PROGRESS = inProgress;
    Truce::holds = !inProgress;
  }

  Ref<PlacedThings> placedThings;
  Ref<LandscapeMapManager> landscapeManager;
  Ref<LightingManager> lightingManager;
  Ref<WindZone> windZone;
  Ref<AudioSourceControl> natureMusicScript;
  Ref<SandBoxCustomBattleInit> sandBoxBattleInit;
  /// The camera rig.
  Ref<Object> player;

  /// The team of what is placed next.
  int selectedTeam = kPlayerTeam;

  /// Any setting may have changed, and `restoreProblems` is new.
  Listeners mapRestored;
  Listeners teamStatsChanged;

  // Map to scene. None of these makes an undo step.

  void createNewMap() { restoreSavedMap(SandBoxMap(), true); }
  void restoreSavedMap(SandBoxMap savedMap, bool restorePlayerInitPosition);
  void restoreMap(bool restorePlayerInitPosition);
  void clearCurrentMap();
  const RestoreProblems& restoreProblems() const { return restoreProblems_; }
  /// Applies the four wind settings.
  void updateWindEffect();

  // Scene to map

  void saveMap();
  /// At the end of the frame, when what was placed has started and what was deleted has gone: one undo step.
  void saveMapAndHistory();

  // Undo. A changed setting makes no step of its own: it becomes part of the next.

  void clearHistory() { history_.clear(); }
  bool canUndo() const { return history_.canUndo() && !BATTLE_IN_PROGRESS; }
  bool canRedo() const { return history_.canRedo() && !BATTLE_IN_PROGRESS; }
  void undoChange();
  void redoChange();

  // The camera's start

  void movePlayerToInitPosition();
  /// Makes the present view the map's first.
  void setInitPlayerPositionRotation();

  // Armies

  /// Counted now: the team's units with their parts, and its stand-alone weapons.
  TeamStats countTeam(int team) const;
  /// Team 1 and team 2, as of the last update.
  const TeamStats& greenTeamStats() const { return greenTeamStats_; }
  const TeamStats& redTeamStats() const { return redTeamStats_; }
  void updateTeamStats();
  void updateTeamStats(float delay);

  int getPathFinding() override { return MapSettings::getPathFinding(); }
  bool getDetachWeaponsArmorOnDeathFlag() override { return MapSettings::getDetachWeaponsArmorOnDeathFlag(); }
  Vec3 getPlayerPosition() override;

private:
  void start() override;
  void onDestroy() override {
    BATTLE_IN_PROGRESS = false;
    Truce::holds = false;
  }
  void restoreProps();

  MapHistory history_;
  RestoreProblems restoreProblems_;
  TeamStats greenTeamStats_;
  TeamStats redTeamStats_;
};

}  // namespace tussle
