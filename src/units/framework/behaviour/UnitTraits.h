#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "units/framework/behaviour/Motion.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/Vitals.h"
#include "units/framework/sounds/VoiceTraits.h"

// All that sets one unit type apart outside its fight. Distances are metres and times seconds; a fade is a fraction of
// the clip being left, and a pace's speed is a clip's rate.
namespace tussle {

// Staying up and moving

/// The forces of one activity. A part that is left out does not act.
struct Gait {
  Balancing balance;
  Steering steer;
  RunDrive drive;
  /// In place of `Locomotion::tilt`.
  std::optional<Tilt> tilt;
  /// The lean at which the unit tips over, where that is not the tilt at which the forces stop.
  std::optional<Tilt> fallsAt;
  /// The drive acts only within this lean as well: a light unit would otherwise be pushed over by its own legs.
  std::optional<Tilt> drivenWithin;
};

/// The wait between tipping over and getting up: a draw, less `healthBonus` times the share of health that is left.
struct GetUpDelay {
  RandomRange wait;
  float healthBonus = 0;
};

/// Getting up.
struct Recovery {
  float force = 0;
  float speed = 0;
  /// Newtons that lift the head.
  float pullUp = 0;
  /// Within this lean the unit stands again.
  Tilt stable{0.2f, 0.2f};
  /// In place of the family's.
  std::optional<GetUpDelay> delay;
};

struct Locomotion {
  /// Beyond this lean a gait's forces stop, and the unit tips over.
  Tilt tilt;
  Gait idle;
  Gait walk;
  Gait run;
  /// Without one, nothing holds the unit up while it attacks.
  std::optional<Gait> attack;
  Recovery recovery;
  /// Beyond `fallsAt` or its tilt the unit tips over, lies limp and gets up. Otherwise it never tips over: it keeps its
  /// strength, and its forces merely stop until it is level again.
  bool tipsOver = true;
  /// Newton-metres that roll the chest back onto its belly after every step, while it lies on its back or on its side.
  float rightingTorque = 0;
  /// Smaller than its full size, in a fight it steers its head onto the motion target rather than its main body, and
  /// drives only once it faces where it steers: its speeds are the full-sized animal's, and its shorter snout would
  /// otherwise carry its jaws round and round an enemy close by.
  bool leadsWithHead = false;
};

// Clips

/// States of the legs and the arms animator (back and front legs on four feet). An empty one is left alone.
struct Stance {
  std::string_view legs;
  std::string_view arms;
};

struct Stances {
  Stance idle{"LegsIdle"};
  Stance walk{"LegsWalk"};
  Stance run{"LegsRun"};
  Stance backwards{"LegsWalkBackwards"};
  /// Otherwise the arms play at rate 1, whatever the pace.
  bool armsKeepPace = true;
  /// In place of the family's `keepsStance`.
  std::optional<bool> areKept;
  /// Each stance also cross-fades the head to its rest.
  bool headRests = false;
  /// Each stance also gives the limbs their normal strength again, as getting up does.
  bool restoreLimbs = false;
  /// The head at rest is the middle one.
  std::array<std::string_view, 5> head{"HeadLeft", "HeadRight", "HeadIdle", "HeadLeft2", "HeadRight2"};

  constexpr std::string_view headAtRest() const { return head[2]; }
};

inline constexpr Stances kFourLeggedStances{.idle = {"BackIdle", "FrontIdle"},
                                            .walk = {"BackWalk", "FrontWalk"},
                                            .run = {"BackRun", "FrontRun"},
                                            .backwards = {"BackWalkBackwards", "FrontWalkBackwards"}};

struct Pace {
  float speed = 1;
  float fade = 0.5f;
};

// Standing about, searching and obeying orders

/// Random turns of the head; none when the period is left out.
struct Glances {
  RandomRange period;
  float fade = 0.3f;
};

struct Idling {
  float fade = 0.5f;
  Glances glances;
  /// The unit calls out while it idles or searches.
  bool voiced = false;
  /// Seeing an enemy moves the motion target there at once, before the fight does.
  bool aimsOnSight = false;
};

/// Within `within` of a wander point the legs' rate is `base` + `slope` times the distance.
struct SlowDown {
  float within = 0;
  float slope = 0;
  float base = 0;
};

/// Wandering in legs and pauses until an enemy is found.
struct Search {
  RandomRange firstPause{1, 3};
  /// Of the next point, once to either side and once ahead or behind.
  RandomRange offset;
  Pace walk;
  float arrival = 1;
  RandomRange pause;
  /// In place of those of `Idling`.
  std::optional<Glances> glances;
  float headSpeed = 1;
  SlowDown slowDown;
  float entryFade = 0.5f;
  float stopFade = 0.5f;
};

/// The arguments of `IAnimal::sameFloor`.
struct Floor {
  float up = 0;
  float down = 0;
};

/// The forced run and the forced walk.
struct Orders {
  Pace run;
  Pace walk;
  /// A run ends in a walk from this distance on; 0 runs all the way.
  float walkWithin = 0;
  float arrival = 1;
  /// Without one, any height counts.
  std::optional<Floor> floor;
  /// A walk gives up after 6 s within this distance; 0 never does.
  float vicinity = 0;
  /// A unit that leans further waits before it sets off.
  std::optional<Tilt> waitUntilUpright;
  /// Of the head to its rest; empty leaves it alone.
  std::optional<float> headFade = 0.3f;
  /// Distances count the height too.
  bool straightLine = false;
};

/// One unit type. It must outlive the process's scenes, and its address is the type's identity: make it a constant.
struct UnitTraits {
  Vitals vitals;
  /// Higher above the ground than this, times its scale, the unit is falling.
  float offGroundHeight = 0;
  /// Between the units of a group that is ordered somewhere.
  float orderSpacing = 0.5f;
  /// The rad/s that the main body and the chest may turn at; 0 leaves the default.
  float mainTurnLimit = 0;
  float chestTurnLimit = 0;
  /// In place of the family's.
  std::optional<float> fallDamageDivisor;
  /// Its joints keep their strength when it is thrown or tips over, whatever its family does.
  bool staysStiff = false;
  Locomotion locomotion;
  Stances stances;
  Idling idling;
  Search search;
  Orders orders;
  VoiceTraits voice;
};

/// What the unit types of one locomotion base have in common.
struct Family {
  GetUpDelay getUp;
  /// A fall costs its top speed squared, over this, times the default health; 0 costs nothing.
  float fallDamageDivisor = 100;
  /// The joints weaken when the unit is thrown or tips over.
  bool goesLimp = true;
  /// Asking again for the stance that was asked for last does nothing, even when the limbs have played another since.
  bool keepsStance = false;
  /// Its back lies as level on its belly as when it stands, so that level is no sign of having got up: its limbs get
  /// their full strength back only once it has also risen and come to rest.
  bool liesLevel = false;
  /// Its balancing, steering and righting torques grow with its size, as the pull of its weight about its feet does:
  /// the editor's scale leaves its masses as they are and lengthens every lever. Otherwise they are the same at any
  /// size, as its rules give them.
  bool torquesGrowWithSize = false;
};

}  // namespace tussle
