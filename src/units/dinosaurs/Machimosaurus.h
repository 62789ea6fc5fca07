#pragma once

#include "units/framework/families/Dinosaur.h"

namespace tussle {

class ClawHook;

/// Runs at a point beside its enemy and lunges its head at it in timed bites. What its jaws hold it presses down and
/// swings from side to side, once a second, for as long as the bite holds.
class Machimosaurus final : public Dinosaur {
public:
  enum class Fight { Approach = 1, CloseIn, Lunge, Hold = 1000 };

  Machimosaurus();
  void link(Rig& rig) override;

private:
  void processFightState() override;
  void lungeAt(const Vec3& pointOfAttack, float distance);
  void bodyShake();

  Ref<ClawHook> jawBite_;
  std::array<Ref<Object>, 2> headPull_;
};

}  // namespace tussle
