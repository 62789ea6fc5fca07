#pragma once

#include "units/framework/families/Humans.h"

namespace tussle {

/// Runs in with his axe raised behind his shield, walks in over the last 2 m, and hews at random: three quick blows,
/// and a slow one in which his whole body spins.
class CrixusTheGaul final : public Humans {
public:
  CrixusTheGaul();

  void link(Rig& rig) override;

private:
  void processFightState() override;
  void strike() override;
  void beginSlash();

  Cooldown nextTimeToSlash_;
  /// Seconds since the last blow began, and which of the five draws it was.
  float slashTime_ = 0;
  int slashType_ = 0;
};

}  // namespace tussle
