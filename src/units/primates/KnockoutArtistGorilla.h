#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

/// A gorilla boxer. It runs in with its guard up, lowers the guard to the target's height, throws one punch there from
/// within a metre and then waits, and kicks what lies too low to punch.
class KnockoutArtistGorilla final : public Primates {
public:
  enum class Fight { Enter = 1, Engage };

  KnockoutArtistGorilla();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void engage();
  void lowerGuard(int pose);
  void throwPunch(int pose);
  void kick();
  bool isPunching() const;

  /// The guard that the arms show, 0 the highest.
  int punchingPose_ = 0;
  Cooldown nextPunch_;
};

}  // namespace tussle
