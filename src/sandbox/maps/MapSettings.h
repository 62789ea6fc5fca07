#pragma once

#include "sandbox/maps/SandBoxMap.h"

namespace tussle {

enum class WinCondition { DeathMatch = 1, CaptureTheFlag = 2 };

/// Where the camera starts: metres, and Euler angles in degrees.
struct CameraPose {
  Vec3 position{-30, 16, 1.7f};
  Vec3 eulerAngles{36, 90, 0};
};

/// A map with its rules and world settings by name. Reading a setting may store its default, as `getProp` does.
/// No setter checks a range, and a file may hold any number: whoever acts on a setting copes with strange ones.
class MapSettings {
public:
  /// Stored in map files.
  enum Key {
    kWinCondition = 0,
    kLighting = 1,
    kLandscape = 2,
    kAreaLock = 3,
    kUnitCountLimit = 4,
    kBudgetLimit = 5,
    kPathFinding = 6,
    kWindStrength = 7,
    kWindTurbulence = 8,
    kWindPulse = 9,
    kWindPulseFrequency = 10,
    kCameraPosition = 11,  ///< x, y and z.
    kCameraAngles = 14,    ///< x, y and z.
    kCameraPanning = 17,
    kWinAfterTime = 18,
    kLoseAfterTime = 19,
    kDetachOnDeath = 20,
    kFirstUnitLock = 100,
    kLastUnitLock = 499,
  };
  static constexpr int kNoArmyLimit = 100'000'000;
  static constexpr int kNoTimeLimit = 1'000'000;

  WinCondition getWinCondition() { return static_cast<WinCondition>(sandBoxMap.getProp(kWinCondition)); }
  void setWinCondition(WinCondition condition) { sandBoxMap.setProp(kWinCondition, static_cast<int>(condition)); }
  /// Seconds of battle.
  int getWinAfterTime() const { return storedOr(kWinAfterTime, kNoTimeLimit); }
  void setWinAfterTime(int seconds) { sandBoxMap.setProp(kWinAfterTime, seconds); }
  int getLoseAfterTime() const { return storedOr(kLoseAfterTime, kNoTimeLimit); }
  void setLoseAfterTime(int seconds) { sandBoxMap.setProp(kLoseAfterTime, seconds); }

  /// 1 day, 2 dusk, 3 night.
  int getLighting() { return sandBoxMap.getProp(kLighting); }
  void setLighting(int lighting) { sandBoxMap.setProp(kLighting, lighting); }
  int getLandscape() { return sandBoxMap.getProp(kLandscape); }
  void setLandscape(int index) { sandBoxMap.setProp(kLandscape, index); }

  /// The quarters of the map, 0 to 3, in which team 1 may not build. The two limits bind team 1 alone, too.
  int getMapAreaLock() { return sandBoxMap.getProp(kAreaLock); }
  void setMapAreaLock(int quarters) { sandBoxMap.setProp(kAreaLock, quarters); }
  int getPlayerUnitCountLimit() { return sandBoxMap.getProp(kUnitCountLimit); }
  void setPlayerUnitCountLimit(int count) { sandBoxMap.setProp(kUnitCountLimit, count); }
  int getPlayerBudgetLimit() { return sandBoxMap.getProp(kBudgetLimit); }
  void setPlayerBudgetLimit(int budget) { sandBoxMap.setProp(kBudgetLimit, budget); }

  /// 1 straight at the target, 2 around obstacles.
  int getPathFinding() { return sandBoxMap.getProp(kPathFinding); }
  void setPathFinding(int mode) { sandBoxMap.setProp(kPathFinding, mode); }
  bool getDetachWeaponsArmorOnDeathFlag() { return sandBoxMap.getProp(kDetachOnDeath) == 1; }
  void setDetachWeaponsArmorOnDeathFlag(bool detach) { sandBoxMap.setProp(kDetachOnDeath, detach ? 1 : 2); }

  /// Kept to hundredths.
  float getWindStrength() { return getWind(kWindStrength); }
  void setWindStrength(float value) { setWind(kWindStrength, value); }
  float getWindTurbulence() { return getWind(kWindTurbulence); }
  void setWindTurbulence(float value) { setWind(kWindTurbulence, value); }
  float getWindPulse() { return getWind(kWindPulse); }
  void setWindPulse(float value) { setWind(kWindPulse, value); }
  float getWindPulseFrequency() { return getWind(kWindPulseFrequency); }
  void setWindPulseFrequency(float value) { setWind(kWindPulseFrequency, value); }

  CameraPose getCameraStart();
  void setCameraStart(const CameraPose& pose);
  bool getCameraPanningEnabledFlag() const { return storedOr(kCameraPanning, 1) == 1; }
  void setCameraPanningEnabledFlag(bool enabled) { sandBoxMap.setProp(kCameraPanning, enabled ? 1 : 0); }

  /// Hides or shows a palette entry. A key outside the range of the locks changes nothing.
  void lockUnit(int key) { setLock(key, kLocked); }
  void unlockUnit(int key) { setLock(key, kUnlocked); }
  bool isUnitLocked(int key) { return sandBoxMap.getProp(key) == kLocked; }

  SandBoxMap sandBoxMap;

private:
  static constexpr int kUnlocked = 1;
  static constexpr int kLocked = 2;

  int storedOr(Key key, int fallback) const;
  float getWind(Key key);
  void setWind(Key key, float value);
  void setLock(int key, int state);
};

}  // namespace tussle
