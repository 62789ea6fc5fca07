#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

/// A light gorilla that charges swinging its arms over its head, and hooks from the side at the target's height once it
/// is close.
class BerserkerGorilla final : public Primates {
public:
  enum class Fight { Enter = 1, Engage };

  BerserkerGorilla();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void engage();
};

}  // namespace tussle
