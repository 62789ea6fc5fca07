#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

/// A giant ape that runs at its enemy, puts up its fists on the way, and punches at the enemy's height.
class KingKhung final : public Primates {
public:
  enum class Fight { Enter = 1, Engage };

  KingKhung();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void engage();
  void balancingFrontOnly();
};

}  // namespace tussle
