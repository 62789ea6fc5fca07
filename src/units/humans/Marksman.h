#pragma once

#include <optional>

#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "units/framework/families/Humans.h"
#include "units/humans/HandAim.h"

namespace tussle {

/// The fight of the soldiers that shoot: they run within range, stand and shoot, back away shooting from an enemy that
/// comes near, and flee one that comes too near. Each type is a row of `Marksman::Range` and the weapon it fires.
class Marksman : public Humans {
public:
  enum class Fight { Enter = 1, Approach, Shoot, BackOff, Flee };

  /// A stance with the speed of its clips.
  struct Posture {
    Stance stance;
    std::string_view head;
    ActivityMode activity = ActivityMode::ATTACK;
  };

  /// Metres from the lower spine to the enemy's aim point, and seconds.
  struct Range {
    float stopWithin = 0;
    float shootWithin = 0;
    float backOffWithin = 0;
    float giveUpBeyond = 0;
    float fleeWithin = 0;
    float standAgainBeyond = 0;
    float fleeEndsBeyond = 0;
    /// It flees even when it stands above its enemy, and stops fleeing as soon as the enemy is far enough.
    bool fleesFromBelow = false;
    /// A pending shot is dropped when it gives up and when it flees.
    bool cancelsShot = true;
    /// Armed as it stops to shoot and as it stops fleeing; none fires at once.
    std::optional<RandomRange> aimingDelay;
    RandomRange reload;
    /// Fires only once its hand points within 5 degrees of the enemy.
    bool aimsHand = true;
    /// Stiffens its arms while it aims, and slackens them as it sets off.
    bool stiffens = true;
    /// It steers at its enemy in every step of the fight, even while it waits to get up.
    bool facesEnemyAlways = false;
  };

  /// What one type looks like as it fights.
  struct Poses {
    Posture aim;
    Posture backOff;
    float backOffSpeed = 1.5f;
    /// It runs away; otherwise it backs away at `fleeSpeed`, still shooting.
    bool fleeRuns = true;
    float fleeSpeed = 3;
    float runSpeed = 3;
  };

protected:
  /// Both must outlive it.
  Marksman(const UnitTraits& traits, const Range& range, const Poses& poses)
      : Humans(traits), range_(range), poses_(poses) {}

  void link(Rig& rig) override;
  void extraStartProcessing() override;
  void extraFixedUpdateProcessing() override;
  void calmDown() override;

  /// Looses at the target; the weapon makes the shot.
  virtual void fire(Object& target) = 0;
  virtual void cancelShot() {}

private:
  void processFightState() override;
  void enter();
  void approach();
  void standAndShoot();
  void backOff();
  void flee();
  void shootIfReady();
  Object& openTarget() const;
  void aimAt(const Vec3& point);
  void takePosture(const Posture& posture, float speed);
  void armAimingDelay();
  void giveUp();
  bool isAboveEnemy() const;
  bool isGuarding() const;

  const Range& range_;
  const Poses& poses_;
  Ref<Object> footL_;
  Ref<Object> footR_;
  HandAim aim_;
  Cooldown aimingDelay_;
  Cooldown reload_;
};

}  // namespace tussle
