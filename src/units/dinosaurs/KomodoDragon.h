#pragma once

#include "units/framework/families/Dinosaur.h"
#include "units/framework/venom/VenomInflicter.h"

namespace tussle {

class ClawHook;
class Collider;

/// A heavy lizard that runs at its enemy and snaps at it in quick lunging bites. What its jaws hold it worries from
/// side to side with its whole body. Its bite is venomous, a dose at most every 7 s, and its own kind's venom does
/// nothing to it.
class KomodoDragon final : public Dinosaur, public VenomImmunity {
public:
  enum class Fight { Approach = 1, CloseIn, Lunge, Hold = 1000 };

  /// Seconds after a dose before the venom takes another victim.
  static constexpr float kBetweenDoses = 7;

  KomodoDragon();
  void link(Rig& rig) override;
  void onDeath() override;
  float getImmunity(VenomType type) const override;

private:
  void processFightState() override;
  void closeIn(float distance);
  bool pullHead();
  void hold();

  Ref<ClawHook> jawBite_;
  Ref<Collider> venomInjector_;
  std::array<Ref<Object>, 2> headPull_;
};

}  // namespace tussle
