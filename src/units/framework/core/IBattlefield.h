#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// All that units ask of the scene they fight in. A component implements it.
class IBattlefield {
public:
  /// The value of `getPathFinding` with which units head straight for their target; any other avoids obstacles.
  static constexpr int kStraightPaths = 1;

  virtual ~IBattlefield() = default;

  virtual int getPathFinding() = 0;
  virtual bool getDetachWeaponsArmorOnDeathFlag() = 0;
  /// Where the player looks from: health bars face it.
  virtual Vec3 getPlayerPosition() = 0;
};

}  // namespace tussle
