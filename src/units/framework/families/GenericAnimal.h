#pragma once

#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// The monsters, which all stand, wander and obey orders alike and differ in a few numbers and in their fight.
/// An override of `link` calls this one's.
class GenericAnimal : public BalancedAnimal {
public:
  /// Of every change of gait.
  static constexpr float kFade = 0.3f;

  /// What a type decides of the behaviour that they share. Metres and seconds.
  struct Habits {
    RandomRange wonderDistance;
    RandomRange timeTillHeadTurn;
    float headTurnAnimPhade = 0;
    float targetReachedDistance = 0;
    /// An ordered run ends in a walk from here on.
    float walkAgainDistance = 0;
    /// The rates of the legs' clips.
    float walkSpeed = 1;
    float runSpeed = 1;
  };

  static constexpr Stances kStances{.idle = {"LegsIdle", "ArmsIdle"},
                                    .walk = {"LegsWalk", "ArmsWalk"},
                                    .run = {"LegsRun", "ArmsRun"},
                                    .armsKeepPace = false};

  /// Completes a type's traits, which give its health, forces and stances.
  static constexpr UnitTraits withHabits(UnitTraits traits, const Habits& habits) {
    const Pace walk{habits.walkSpeed, kFade};
    traits.locomotion.tilt = {0.4f, 0.4f};
    traits.stances.head = {"HeadLeft1", "HeadLeft2", "HeadIdle", "HeadRight1", "HeadRight2"};
    traits.idling = {.fade = kFade, .glances = {habits.timeTillHeadTurn, habits.headTurnAnimPhade}};
    traits.search = {.offset = habits.wonderDistance,
                     .walk = walk,
                     .arrival = habits.targetReachedDistance,
                     .pause = {4, 7},
                     .entryFade = kFade,
                     .stopFade = kFade};
    traits.orders = {.run = {habits.runSpeed, kFade},
                     .walk = walk,
                     .walkWithin = habits.walkAgainDistance,
                     .arrival = habits.targetReachedDistance,
                     .vicinity = 6,
                     .headFade = habits.headTurnAnimPhade};
    return traits;
  }

  void link(Rig& rig) override;

protected:
  explicit GenericAnimal(const UnitTraits& traits);

  /// May be called every step. An animator that was last given its state here is left alone, rate and all, so a move
  /// that is played on it directly runs to its end and must lead back by itself.
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;

  /// The gaits of the fight: the legs' usual clips at this rate, with the arms in `arms`.
  void walkFight(std::string_view arms, float legsSpeed);
  void runFight(std::string_view arms, float legsSpeed);

  Ref<JointStrengthControl> jointStrengthControl;
};

}  // namespace tussle
