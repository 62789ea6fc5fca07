#pragma once

#include <array>

#include "units/framework/families/Theropod.h"

namespace tussle {

/// A crested browser that charges its enemy with its head shaking and, once close, swings its whole heavy body round
/// into it: a short turn away, then a hard turn towards its side. Its body and tail do the harm.
class Parasaurolophus final : public Theropod {
public:
  enum class Fight { Enter = 1, Charge, AttackRun, Swing };

  Parasaurolophus();
  void link(Rig& rig) override;

private:
  void fight(int move) override;

  void charge();
  void attackRun();
  void swing();
  void setSwingSounds(bool on);
  /// Plays the state at once, unless it is playing already.
  static void keepPlaying(Animator& animator, std::string_view state);

  std::array<Ref<Object>, 6> swingSounds_;
  /// The signed torque of the present swing.
  float swingForce = 0;
  Cooldown nextAttack_;
};

}  // namespace tussle
