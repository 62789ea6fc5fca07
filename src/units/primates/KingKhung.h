#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

/// A giant ape that runs at its enemy, puts up its fists on the way, and punches at the enemy's height.
class KingKhung final : public Primates {
public:
  KingKhung();

  void link(Rig& rig) override;

private:
  enum class Fight { Enter = 1, Engage };

  void processFightState() override;
  void engage();
  /// 0 for a target above its hips, 1 for one up to a metre below them, and 2 for one lower still.
  int targetLevel() const;
  void punch();
  void holdArms(std::string_view state, float speed);
  void balancingFrontOnly();
  bool readyforPunchChange() const;

  /// What the fight last chose for the arms.
  std::string_view armState_;
};

}  // namespace tussle
