#pragma once

#include <array>

#include "content/sounds/Sounds.h"
#include "units/framework/families/GenericAnimal.h"

namespace tussle {

class ClawHook;
class ConfigurableJoint;
class KickSoundAndInflicter;
class ParticleSystem;
class WaveSpikesCreator;

/// The devil's nightmare: a huge clawed horror on two legs. It runs at its enemy and, from 3 to 16 m away, punches the
/// ground to send a wave of spikes at it, at most once in 22 to 25 s. Within 4 m it picks a move by the enemy's weight:
/// the light it spears on one claw and flings; the heavier it spears on both and spins to throw, or holds on its left
/// claw and punches with a burning right fist; and through one above 250 kg it may also swing a claw.
class DevilsNightmare final : public GenericAnimal {
public:
  enum class Fight { Approach = 1, GroundPunch, SingleClawReach, Fling, FirePunch, DoubleClawThrow, ClawSwing };
  enum Side { kLeft, kRight };

  /// Kilograms above which an enemy is of middle weight, and heavy.
  static constexpr float kLightUpTo = 50;
  static constexpr float kMiddleUpTo = 250;
  /// What a pierced victim takes, times the damage multiplier, straight off its health.
  static constexpr float kFlingDamage = 500;
  static constexpr float kSpinThrowDamage = 80;
  static constexpr float kSwingDamage = 120;

  DevilsNightmare();
  void link(Rig& rig) override;

private:
  /// One arm: what it reaches and pulls with, and the claw at its end.
  struct Arm {
    Ref<RigidBody> upperArm;
    Ref<RigidBody> palm;
    /// A reach pulls from `pullRef1` towards the target, at `pullPos1`; a throw from and at `pullPos2`.
    Ref<Object> pullPos1;
    Ref<Object> pullRef1;
    Ref<Object> pullPos2;
    Ref<ClawHook> piercer;
    /// Upper arm, lower arm and hand, for the loose arm of a reach.
    std::array<Ref<ConfigurableJoint>, 3> joints;
    Vec3 force{0};
  };

  void processFightState() override;
  void onDeath() override;

  void approach();
  void chooseMeleeMove();
  void groundPunch();
  void singleClawReach();
  void reachWith(Side side);
  void fling();
  void firePunch();
  void spearOnLeftClaw();
  void punchWithFire();
  void burn();
  void doubleClawThrow();
  void spearOnBothClaws();
  void spinToThrow();
  void clawSwing();
  void swing(Side side, float turn);

  /// Holds it level and turns it to its enemy.
  void steer();
  void setJointStrongStrength() { setJointAttackStrength(); }
  void setArmPunchStrength(Side side);
  void reach(Side side, float force);
  /// Sets up a throw's pull from `pullPos2` towards the target.
  void aimThrow(Side side, float force);
  void pullThrow(Side side);
  void clawOn(Side side);
  void clawOff(Side side);
  void release(Side side);
  bool isPiercing(Side side) const;
  /// A pierced victim takes `damage` straight off its health; a dead or vanished one takes nothing.
  void victimTakes(Side side, float damage);
  /// A step of a move made standing: turned at the target, the feet pressed down, the joints at their strong drives,
  /// and the move's clock on.
  void standFirm(float footPress);
  /// The same for a move made turning, balanced as on the move.
  void turnFirm();
  /// Back to the approach once `duration` has passed, with the joints at their normal drives.
  void recover(float duration);

  std::array<Arm, 2> arms_;
  Ref<WaveSpikesCreator> waveSpikesCreator;
  Ref<Object> powerfulPuncher;
  Ref<ParticleSystem> flame;
  Ref<Animator> palmRAnimator;
  std::array<const DriveProfile*, 3> armPunchStrengths_{};
  Sound fireSounds = sound("flame_burst");
  float nextTimeCanSendSpikesWave = 0;
  float throwDir = 1;
};

}  // namespace tussle
