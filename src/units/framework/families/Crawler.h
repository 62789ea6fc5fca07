#pragma once

#include <span>
#include <variant>
#include <vector>

#include "units/framework/families/Snakes.h"

namespace tussle {

class ClawHook;

/// How a body without legs comes level again: its head balances and steers however it lies, and is lifted.
struct LeglessRighting {
  /// Newtons.
  float pushUp = 0;
};

/// How a body on legs does: it is rolled off its side, and lifted too while it lies on its back.
struct LeggedRighting {
  float upForce = 0;
  float rollTorque = 0;
  /// With the square of the unit's size, as forces grow, for a body too broad and heavy to be rolled over otherwise.
  bool growsWithSize = false;
};

/// Throwing a body at the target: a short burst on top of a longer push.
struct CrawlerLunge {
  /// Newtons.
  float burst = 0;
  float push = 0;
  /// Turns the head body to the target meanwhile.
  float steeringForce = 0;
  /// Seconds.
  float duration = 0;
};

/// Jerking what the jaws hold from side to side with the neck, a short jerk each way in turn, and pressing it down.
struct NeckShake {
  /// Newtons.
  float sideways = 0;
  float down = 0;
  /// Seconds from one jerk to the next.
  float period = 0;
};

/// A state for a target higher above the main body than `above` metres.
struct ForHeight {
  float above;
  std::string_view state;
};

struct AnimatorState {
  std::string_view animator;
  std::string_view state;
};

/// What a `Crawler` has beside its `UnitTraits`. It must be a constant.
struct CrawlerTraits {
  std::variant<LeglessRighting, LeggedRighting> righting;
  /// What every stance plays on the animators other than legs and arms.
  std::span<const AnimatorState> restingStates;
  /// Otherwise it aims at the nearest aim point of any enemy.
  bool aimsAtMiddleOfSmallPrey = false;
  CrawlerLunge lunge;
  NeckShake neckShake;
  /// Of `playAttackSound`, which plays the attack call of its voice.
  float attackVolume = 1;
};

/// Snakes, worms and giant insects. A type adds the states of its fight. An override of `link` calls this one's.
/// Their traits aim on sight, play the arms at rate 1 and leave the head alone in orders (`kHeadFade`).
class Crawler : public Snakes {
public:
  /// Leaning further, it is not driven.
  static constexpr Tilt kTilt{0.3f, 0.3f};

  /// For legs alone, at the pace of its gait.
  static constexpr Stances kLegs{.idle = {"LegsIdle"}, .walk = {"LegsWalk"}, .run = {"LegsRun"}, .armsKeepPace = false};
  /// For a body whose clips are not those of legs and arms.
  static constexpr Stances kNoLimbs{.idle = {}, .walk = {}, .run = {}, .armsKeepPace = false};
  /// Orders leave the head alone.
  static constexpr std::optional<float> kHeadFade = std::nullopt;

  void link(Rig& rig) override;
  float largestTorque() const override;

protected:
  Crawler(const UnitTraits& traits, const CrawlerTraits& crawling) : Snakes(traits), crawling_(crawling) {}

  /// One step of the fight. There is an enemy, and the motion target and `distanceToTarget` are up to date.
  virtual void fight() = 0;

  /// Also takes away the drag that an attack gave the head body.
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;
  void runAtEnemy() { runInit(traits().orders.run.fade, traits().orders.run.speed); }
  bool isTargetWithin(float distance, const Floor& floor) const;
  /// One step of the lunge, which pulls `body` at a point in the world. Answers true when it is over.
  bool lunge(RigidBody& body, const Vec3& pullPoint);
  void playAttackSound() const;
  /// The first of `choices` that the target stands higher than, or else the last.
  std::string_view forTargetHeight(std::span<const ForHeight> choices) const;
  /// One step of the shaking, by the neck body `neck`.
  void shakeNeck(RigidBody& neck);
  /// One step of shaking what `bite` holds. Once it has let go, the unit idles again and this answers true.
  bool shakeUntilLetGo(RigidBody& neck, const ClawHook& bite, float crossPhade);

private:
  void processIdling() override { applyGait(traits().locomotion.idle); }
  void processWalking() override { applyGait(traits().locomotion.walk); }
  void processRunning() override { applyGait(traits().locomotion.run); }
  void processFightState() final;

  void applyGait(const Gait& gait);
  void rightItself(const LeglessRighting& righting);
  void rightItself(const LeggedRighting& righting);

  const CrawlerTraits& crawling_;
  /// One for each of the resting states.
  std::vector<Ref<Animator>> restingAnimators_;
  Cooldown nextShakeTurn_;
  /// The way of the present jerk, and the seconds since it began.
  bool shakesRight_ = false;
  float timeSinceShakeTurned_ = 0;
};

}  // namespace tussle
