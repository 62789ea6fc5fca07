#pragma once

#include <array>
#include "units/framework/behaviour/BalancedAnimal.h"

#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

/// The monsters, which all stand, wander and obey orders alike and differ in a few numbers and in their fight.
/// An override of `link` calls this one's.
class GenericAnimal : public BalancedAnimal {
public:
  /// Of every change of gait.
  static constexpr float kFade = 0.3f;

  // What its types share, for their traits to name.
  static constexpr Tilt kTilt{0.4f, 0.4f};
  static constexpr Stances kStances{.idle = {"LegsIdle", "ArmsIdle"},
                                    .walk = {"LegsWalk", "ArmsWalk"},
                                    .run = {"LegsRun", "ArmsRun"},
                                    .armsKeepPace = false,
                                    .head = {"HeadLeft1", "HeadLeft2", "HeadIdle", "HeadRight1", "HeadRight2"}};
  static constexpr RandomRange kSearchPause{4, 7};
  /// An ordered walk gives up after 6 s within this many metres.
  static constexpr float kVicinity = 6;

  /// The wander that the base runs: steps of `distance` to either side and ahead, each done within `arrival`.
  static constexpr Search wander(RandomRange distance, float arrival) {
    return {.offset = distance,
            .walk = {1, kFade},
            .arrival = arrival,
            .pause = kSearchPause,
            .entryFade = kFade,
            .stopFade = kFade};
  }
  /// The forced moves that the base runs: a run at `runRate` that walks from `walkWithin` on.
  static constexpr Orders orders(float runRate, float walkWithin, float arrival, float headFade) {
    return {.run = {runRate, kFade},
            .walk = {1, kFade},
            .walkWithin = walkWithin,
            .arrival = arrival,
            .vicinity = kVicinity,
            .headFade = headFade};
  }

  void link(Rig& rig) override;

protected:
  explicit GenericAnimal(const UnitTraits& traits);

  /// May be called every step. An animator that was last given its state here is left alone, rate and all, so a move
  /// that is played on it directly runs to its end and must lead back by itself.
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;

  /// To the creature's `attack` profile, and its groups' normal rows back; nothing without one.
  void setJointAttackStrength();
  void setJointNormalStrength();
  /// Straight down on both feet that the type names in `feet`, as a blow is struck.
  void pressFeetDown(float force);

  /// The gaits of the fight: the legs' usual clips at this rate, with the arms in `arms`.
  void walkFight(std::string_view arms, float legsSpeed);
  void runFight(std::string_view arms, float legsSpeed);

  Ref<JointStrengthControl> jointStrengthControl;
  std::array<Ref<RigidBody>, 2> feet;

private:
  DriveProfile attackDrives_;
};

}  // namespace tussle
