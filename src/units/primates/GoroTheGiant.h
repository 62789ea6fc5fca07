#pragma once

#include "units/framework/families/Primates.h"
#include "units/framework/moves/TimedStrike.h"

namespace tussle {

class Collider;

/// A giant gorilla. He runs at his enemy, rears up within reach and grabs with his right hand, smashes down with both
/// fists or punches. What his grab catches he treats by the enemy's weight: a light one is smashed on the floor or
/// spun away, a heavy one pounded, head-butted or, unless it is very heavy, flung over his shoulder.
class GoroTheGiant final : public Primates {
public:
  enum class Fight {
    Enter = 1,
    Approach,
    Stance,
    Grab,
    FloorSmash,
    SpinThrow,
    Pound,
    HeadButt,
    ThrowBehind,
    RightPunch,
    LeftPunch,
    SmashDown
  };

  GoroTheGiant();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void calmDown() override;
  void onDeath() override;

  void enter();
  void stance();
  void chooseMove();
  void grab();
  void chooseHold();
  void holdLight();
  void holdHeavy(float mass);
  void floorSmash();
  void spinThrow();
  void pound();
  void headButt();
  void throwBehind();
  void blow();
  void goToInitFightingState();

  /// Stiffens the chest for the stance and every move, and the arms and hands for a blow; `head` also the head.
  void setStrikeStrength(bool head);
  void release();
  void feetDown(float force);
  /// The enemy's whole mass.
  float enemyMass() const;
  static float buttPullOn(const Ref<IAnimal>& held, float chosenFor);

  Ref<RigidBody> rightPalm_;
  Ref<RigidBody> leftPalm_;
  std::array<Ref<RigidBody>, 2> feet_;
  Ref<Object> grabPull_;
  Ref<ClawHook> grab_;
  Ref<Collider> grabCollider_;
  const DriveProfile* grabDrives_ = nullptr;
  const DriveProfile* punchDrives_ = nullptr;
  const DriveProfile* headPunchDrives_ = nullptr;
  Striker striker_;

  Cooldown nextAction_;
  Cooldown punchingStyle_;
  Vec3 throwBehindLock_{0};
  Ref<RigidBody> butted_;
  /// Newtons towards his head.
  float buttPull_ = 0;
};

}  // namespace tussle
