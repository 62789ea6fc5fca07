#pragma once

#include "units/framework/families/GenericAnimal.h"

namespace tussle {

class ClawHook;

/// The axe minotaur. Close by it chops, leaps into a chop or spins into one, one move straight after another; a light
/// enemy it may instead back away from, charge with its horns down, and toss.
class MinotaurNew final : public GenericAnimal {
public:
  enum class Fight { Enter = 1, Approach, Choose, Chop, JumpingChop, SpinningChop, HornCharge };

  MinotaurNew();
  void link(Rig& rig) override;

private:
  /// The phases of the horn charge.
  enum class Charge { Start = 1, BackOff, Run, Toss, Hold, Recover };

  void processFightState() override;

  void choose();
  void chop();
  /// The leaping chop, and with `spins` the one that spins into its blow.
  void leapingChop(bool spins);
  void hornCharge();
  void backOff();
  void chargeWithHorns();
  void tossWhatTheHornsHold();

  /// In a move's first step: plays its clips and answers true.
  bool beginMove(std::string_view legs, std::string_view arms, float crossPhade);
  void slackenIntoBlow();
  void axeBlow();
  void pressDown(float force, bool withBody);
  void armHorns(bool armed);

  Ref<RigidBody> palmRRigiBody;
  Ref<RigidBody> lowerSpineRigidBody;
  Ref<Object> palmRPullPos;
  std::array<Ref<ClawHook>, 2> horns_;
};

}  // namespace tussle
