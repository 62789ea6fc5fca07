#pragma once

#include "units/framework/families/Humans.h"
#include "units/humans/Scabbard.h"

namespace tussle {

/// Runs at his enemy and lowers his pike from about 11 m, pushing its tip at the enemy, and thrusts once within 3 m.
/// An enemy nearer than 1.5 m makes him drop the pike and draw his sword, with which he strikes on. A bad wound may
/// knock his shield away.
class Hoplite final : public Humans {
public:
  enum class Fight { Enter = 1, Charge, Strike, ReachForSword = 1000 };

  Hoplite();

  void link(Rig& rig) override;
  void onHurt(float damage) override;

private:
  void extraStartProcessing() override;
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void processFightState() override;
  void whileCharging() override;
  void strike() override;

  const Approach& approach() const;
  /// Pushes the pike's tip towards the enemy's aim point.
  void pushPike(float force);
  void dropPike();

  Ref<Pike> pike;
  Ref<RigidBody> pikeRigidBody;
  Ref<Object> pikePullPos;
  Ref<Collider> pikeCollider;
  Ref<Shield> shield;
  Scabbard scabbard_;

  bool hasPike = true;
  bool canLoseShieldOnHit = true;
  float pikeDownDistance = 0;
  Cooldown nextTimeCanStrike_;
};

}  // namespace tussle
