#pragma once

#include <array>

#include "units/framework/families/Humans.h"
#include "units/framework/moves/TimedStrike.h"

namespace tussle {

class ClawHook;

/// A ghoul with a long bone blade on each forearm. Its arms dangle as it runs at its enemy; close up it stiffens them
/// and thrusts left and right in turn, pushes with both blades, or strikes down with both; a small, weak enemy it hooks
/// on both blades, closes them on it and rips it apart.
class MantisZombie final : public Humans {
public:
  enum class Fight { Enter = 1, Approach, HookPush, Rip, ThrustSeries, DoublePush, StrikeDown };

  MantisZombie();

  void link(Rig& rig) override;

private:
  struct Blade {
    Ref<RigidBody> palm;
    /// The blade is aimed from `ref` and pushed at `pos`.
    Ref<Object> ref;
    Ref<Object> pos;
    Ref<ClawHook> hook;
    Ref<Collider> hookCollider;
    Ref<Collider> piercer;
    const DriveProfile* attack = nullptr;
  };

  void attackInit(float runSpeed);
  void calmDown() override;
  void setArmsNormalStrength();
  void setArmAttackStrength(const Blade& blade);
  void setBothArmsAttackStrength();

  void processFightState() override;
  void onDeath() override;

  void approach();
  void setMotion();
  void chooseAttack(const IAnimal& enemy);
  bool isHookable(const IAnimal& enemy) const;
  void beginStrike(const TimedStrike& strike, bool withHooks, Fight fight);
  void hookPush();
  void rip();
  void thrustSeries();
  void timedStrike();
  void toApproach(const RandomRange& wait);

  StrikingLimb limbOf(const Blade& blade, bool withHook) const;
  void pressFeet() const;
  void shutPiercers() const;

  std::array<Blade, 2> blades_;
  std::array<Ref<RigidBody>, 2> feet_;
  Striker striker_;
  /// The gait of the approach, kept from one fight to the next.
  bool attackRun_ = false;
  float timeTillNextAction = 0;
  float leftRightPierceLength = 0;
  /// The hooks have caught a unit that the rip has yet to tear.
  bool rip_ = false;
  /// When the hook push in hand began, so that its rip takes only what it caught.
  float attackBegan_ = 0;
};

}  // namespace tussle
