#pragma once

namespace tussle {

/// Decides how hard a unit's joints pull towards its animated pose. A component implements it.
class IJointStrengthControl {
public:
  virtual ~IJointStrengthControl() = default;

  /// For good, at death: the restoring operations then do nothing.
  virtual void breakAllLimbs() = 0;
  /// While the unit is thrown or has tipped over.
  virtual void breakLimbsTemporarily() = 0;
  virtual void restoreLimbsStrength() = 0;
  /// While it gets up.
  virtual void restoreLimbsStrengthPartial() = 0;
};

}  // namespace tussle
