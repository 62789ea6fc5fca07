#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// The units that move by their back spine: dinosaurs, reptiles and several beasts. On four legs the back pair plays on
/// `legsAnimator` and the front pair on `armsAnimator`. An override of `link` calls this one's.
class Dinosaur : public BalancedAnimal {
public:
  /// The lean at which nearly all of them tip over.
  static constexpr Tilt kUsualTilt{0.3f, 0.5f};
  /// Four legs whose every call for a stance starts its cross-fades afresh, even for the stance that they have.
  static constexpr Stances kUnguardedFourLegs = [] {
    Stances stances = kFourLeggedStances;
    stances.areKept = false;
    return stances;
  }();
  /// The same, where every stance also brings the head to its rest: the reptiles.
  static constexpr Stances kReptileStances = [] {
    Stances stances = kUnguardedFourLegs;
    stances.headRests = true;
    return stances;
  }();

  /// The crocodilians' orders: each waits until it is level before it sets off, walks the last 3 m and leaves its head
  /// as it is.
  static constexpr Orders crocodilianOrders(Pace run, Pace walk, Floor floor, float vicinity) {
    return {.run = run,
            .walk = walk,
            .walkWithin = 3,
            .floor = floor,
            .vicinity = vicinity,
            .waitUntilUpright = kUsualTilt,
            .headFade = std::nullopt};
  }

  /// Closing in on an enemy: at a run, then at a walk, and backwards when it is too near to reach.
  struct Approach {
    Pace run;
    Pace walk;
    Pace backwards;
    /// Metres. Each pair leaves a margin, so that the gait does not flicker.
    float walkWithin = 0;
    float runBeyond = 0;
    float backWithin = 0;
    float walkBeyond = 0;
    Floor floor;
    /// Added to the gait's own while it walks, either way.
    Steering extraSteering;
    /// It breaks into a run again when the enemy turns to flee, however near.
    bool chasesAtOnce = false;
  };

  /// Throwing the head at the enemy.
  struct Lunge {
    /// Seconds from one to the next, and that one lasts.
    RandomRange period;
    float duration = 0;
    /// Newtons.
    float force = 0;
    /// Of the head; each lunge plays one.
    std::array<std::string_view, 3> states;
  };

  /// The rise of a leap: pushed down while it flies too high and still climbs, else lifted at the take-off towards a
  /// target above it. Seconds by `timeInState`.
  struct LeapArc {
    float highest = 0;
    float downForce = 0;
    float lift = 0;
    float takeOff = 0.3f;
  };

  void link(Rig& rig) override;

protected:
  enum class Motion { Run, Walk, Backwards };

  explicit Dinosaur(const UnitTraits& traits);

  void backLegAnimatorPlay(std::string_view anim, float crossPhade) { legsAnimatorPlay(anim, crossPhade); }
  void frontLegAnimatorPlay(std::string_view anim, float crossPhade) { armsAnimatorPlay(anim, crossPhade); }
  /// Takes the gait of the approach, and chooses the next from `distanceToTarget`.
  void setMotion(const Approach& approach);
  /// Call it every step while the target is near. The head is pulled at `pullPoint`, along the line from `aimFrom` to
  /// `target`, or else to `getTargetPoint()`. True in the step in which a lunge begins.
  bool lunge(const Lunge& lunge, const Vec3& aimFrom, const Vec3& pullPoint, std::optional<Vec3> target = {});
  /// No lunge begins for this long.
  void restFromLunging(float seconds) { nextLunge_.start(seconds); }
  void shapeLeap(const LeapArc& arc, bool isTargetAbove);
  /// The nearest aim point of a big enemy, and the middle of a small one. These two need an enemy.
  Vec3 getTargetPoint() const;
  float enemyMass() const { return enemySearcher->getEnemy().getAnimalMass(); }
  /// The motion target as the back spine sees it: x to the right, z ahead.
  Vec3 localTarget() const { return mainRigidBody->object().toLocalPoint(motionTarget->position()); }
  /// A torque about the back spine's own vertical; positive turns right.
  void twist(float torque) { mainRigidBody->addRelativeTorque(kUp * torque); }
  /// For a fight that follows another enemy's heading differently.
  virtual bool isEnemyFleeing() const { return isEnemyRunningAway(); }
  /// From then on every stance also cross-fades the tail to its rest and sets it to the legs' pace.
  void tailFollowsStances(Animator& tail) { stanceTail_ = tail; }
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;

  Ref<JointStrengthControl> jointStrengthControl;
  Motion motionState = Motion::Run;

private:
  Ref<Animator> stanceTail_;
  Cooldown nextLunge_;
  Cooldown lunging_;
};

}  // namespace tussle
