#pragma once

#include <array>
#include <span>
#include <vector>

#include "units/framework/families/Humans.h"
#include "units/framework/moves/TimedStrike.h"

namespace tussle {

class ClawHook;
class ConfigurableJoint;
class MineExplosion;
class LavaGolemRoller;
class ParticleSystem;

/// A giant of stone and lava. It runs at its enemy and, facing it from a distance, rolls up into a ball that bowls into
/// whatever it meets; close by it throws one of five punches with its feet pressed down, or smothers the enemy in its
/// burning grip for a heavy blow. At death it bursts apart, and its pieces lie about as loose stones.
class LavaGolemn final : public Humans {
public:
  enum class Fight { Enter = 1, Approach, CloseRange, Punch1, Punch2, Punch3, Punch4, Punch5, Smother, Curl };
  /// The phase of a punch, the smother or the curl.
  enum class Phase { Begin = 1, Acting, Holding };

  LavaGolemn();

  void link(Rig& rig) override;

private:
  struct Fist {
    Ref<RigidBody> body;
    Ref<Object> pullPos;
    DriveProfile strength;
  };

  void linkSmother(Rig& rig);
  void linkRoller(Rig& rig);
  void processFightState() override;
  void onDeath() override;
  void calmDown() override { setArmsNormalStrength(); }

  void runInit2(float crossPhade, float runSpeed);
  void curlInit(float crossPhade);
  void setArmsNormalStrength();
  bool isFacingTheEnemy() const;

  void enter();
  void approach();
  void closeRange();
  void punch();
  void smother();
  void catchInSmother();
  void holdInSmother();
  void curl();
  static void burstApart(std::span<const Ref<ConfigurableJoint>> joints, std::span<const Ref<RigidBody>> pieces,
                         const Ref<MineExplosion>& explosion);

  StrikingLimb limb(const Fist& fist, bool withHook) const;
  Phase phase() const { return static_cast<Phase>(attackState); }
  void setPhase(Phase phase) { attackState = static_cast<int>(phase); }

  std::array<Fist, 2> fists_;
  Ref<ClawHook> smotherHooker;
  Ref<Collider> smotherHookerCollider;
  Ref<LavaGolemRoller> lavaGolemRoller;
  Ref<ParticleSystem> lavaGolemRollerSparks;
  Ref<ParticleSystem> fire;
  Ref<MineExplosion> explosion;
  std::vector<Ref<ConfigurableJoint>> cutJoints_;
  std::vector<Ref<RigidBody>> pieces_;
  Striker striker_;
  Cooldown nextTimeCanStrike_;
  Cooldown nextTimeCanCurl_;
  Vec3 bodyForward{0};
  /// When the smother began, so that its blow goes only to what it caught.
  float smotherBegan_ = 0;
};

}  // namespace tussle
