/*
 * Turns a compact row for a human type into the `UnitTraits` that the base classes take.
 * `humanTraits` spreads a `HumanRow` over the nested traits, sends its forces through
 * `humanLocomotion`, and fills in what a row cannot choose, such as the corpse drag and the
 * vicinity of orders. A field that a row leaves out takes its default from `HumanRow` or
 * `HumanGaits`, so changing a default changes each such row. Many rows are built from shared force
 * and stance constants, so a change to one of those reaches several types at once.
 */
#pragma once

#include <optional>

#include "units/framework/behaviour/UnitTraits.h"

// Every human type outside its fight, a row each: how it stays up, what its limbs play, how it searches and obeys.
// A type's traits are `humanTraits` of its row; what its fight adds is its own.
namespace tussle {

/// The angular drag of a soldier's corpse.
inline constexpr float kSoldierDeathDrag = 50;
/// Rad/s of the arm that swings a weapon, for the types that cap it.
inline constexpr float kSwordArmTurnLimit = 50;

// The default of `HumanRow::stances`. Each pair names the legs' clip first and the arms' second;
// here the legs change with the gait while the arms hold one clip throughout.
inline constexpr Stances kSoldierStances{
    .idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsIdle"}, .run = {"LegsRun", "ArmsIdle"}};
// Differs from the soldiers' stances only in the run, where the arms get a clip of their own.
inline constexpr Stances kShooterStances{
    .idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsIdle"}, .run = {"LegsRun", "ArmsRun"}};
// Walk and run name the same two clips, so what tells them apart is the speed and the forces of
// the row, not the animation.
inline constexpr Stances kMarcherStances{
    .idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsIdle"}, .run = {"LegsWalk", "ArmsIdle"}};
// Both halves change clip with each gait.
inline constexpr Stances kSwingingStances{
    .idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = {"LegsRun", "ArmsRun"}};

/// The forces of one type's activities, as its row of the activity table gives them.
struct HumanGaits {
  /// Beyond it the forces stop and the unit tips over.
  float tilt = 0.3f;
  // The balancing, steering and drive members have no initializer here, unlike `tilt`, so what a
  // row leaves out falls back to the member type's own defaults. Each set below gives the balance
  // of standing, walking and running.
  Balancing idle;
  Balancing walk;
  // Standing has no counterpart to this: `humanLocomotion` passes no steering for idle.
  Steering walkSteer;
  Balancing run;
  Steering runSteer;
  // Where a row gives both drives, each number of the run's is above the walk's, as {80, 80, 5}
  // against {20, 10, 2.5} for `kSkeletonWarrior`.
  RunDrive runDrive;
  /// The big types drive their walk too.
  RunDrive walkDrive;
  // The forces of the ATTACK activity, empty if the type has none of its own. The parts that a
  // filled one leaves out take the defaults of `Gait`, not the values of the walk or run: `kDemon`
  // gives only a balance, so its attack does not inherit its `walkSteer` or its `tilt` of 0.4.
  std::optional<Gait> attack;
  /// Force, speed and pull-up of getting up; it stands again within 0.2 either way.
  Recovery recovery;
  /// Where it tips over while it stands, if sooner than `tilt`.
  std::optional<Tilt> idleFallsAt;
};

/// One human type outside its fight.
struct HumanRow {
  // Each row below sets its own, from 60 to 3000; a row that forgot it would pass 0 straight into
  // the vitals.
  float health = 0;
  /// Times its scale.
  float offGround = 2;
  /// Rad/s of the lower and the upper spine.
  float lowerSpineTurn = 25;
  // Becomes `chestTurnLimit`, while the lower spine's becomes `mainTurnLimit`. By default the
  // chest may turn twice as fast as the lower spine, 50 against 25; the rows that lower this to 25
  // give both the same limit.
  float upperSpineTurn = 50;
  HumanGaits gaits;
  Stances stances = kSoldierStances;
  // Idling and searching
  Glances glances{.period = {2, 3}, .fade = 0.4f};
  /// Seeing an enemy moves the motion target there at once.
  bool aimsOnSight = true;
  // Separate from `pause`: by default the first one may be as short as 0.5, while the later ones
  // keep to 2 to 4.
  RandomRange firstPause{0.5f, 3};
  // Becomes the `offset` of the search, least value first, so the default steps are 3.5 to 5 long.
  RandomRange step{3.5f, 5};
  // The search's speed only. `orderWalk` has the same default but is a member of its own, so a
  // type that should walk alike in both needs both set; the rows below that change one give the
  // other the same value.
  float searchWalk = 1.5f;
  // Independent of `orderArrival`: `kHillGiant` widens the order's to 1 and still searches with
  // 0.5.
  float searchArrival = 0.5f;
  RandomRange pause{2, 4};
  // Orders
  float orderTilt = 0.2f;
  // The speed for the far part of an ordered move, replaced by `orderWalk` near the destination.
  float orderRun = 3;
  // The distance to the destination at which an ordered run becomes a walk. It has to stay above
  // `orderArrival` for there to be a walking stretch: with the defaults a unit runs at 3 until it
  // is 2 away, walks on at 1.5, and has arrived at 0.5.
  float walkWithin = 2;
  /// How far below it a destination still counts as its floor; none makes no floor tests.
  std::optional<float> floorDown = 2;
  float orderWalk = 1.5f;
  float orderArrival = 0.5f;
  /// Metres between the destinations of a group that it leads.
  float orderSpacing = 0.5f;
  // Copied whole; a row that leaves it out passes on a default `VoiceTraits`.
  VoiceTraits voice;
};

// Sorts the flat members into one entry for each gait. Idle gets a balance and its own falling
// limit but no steering or drive. `attack` is passed on as it is, still empty if the row gives
// none, so a reader of the traits must test it. `walkDrive` is handed over even where a row leaves
// it out, and such a type then walks with a default `RunDrive`.
constexpr Locomotion humanLocomotion(const HumanGaits& gaits) {
  // One number serves both components, so 0.3 becomes {0.3, 0.3}. A type that needs unequal limits
  // gives them in its attack gait or in `idleFallsAt`, which are full `Tilt` values, as
  // `kBoldBilly` does with {0.3, 0.4}.
  const Tilt tilt{gaits.tilt, gaits.tilt};
  return {.tilt = tilt,
          .idle = {.balance = gaits.idle, .fallsAt = gaits.idleFallsAt},
          .walk = {.balance = gaits.walk, .steer = gaits.walkSteer, .drive = gaits.walkDrive},
          .run = {.balance = gaits.run, .steer = gaits.runSteer, .drive = gaits.runDrive},
          .attack = gaits.attack,
          .recovery = gaits.recovery};
}

// Copies most members straight across, but widens `orderTilt` to both components and wraps
// `floorDown` in a `Floor`. Only the speeds of the search and order gaits come from the row; the
// rest of those gaits stays at the defaults of their type. The death drag and the vicinity of 5
// are the same for each type built here, so a type that needs others must change the result.
constexpr UnitTraits humanTraits(const HumanRow& row) {
  // The floor has two cases: a `floorDown` of 2 becomes `Floor{0, 2}`, while `std::nullopt`, as in
  // `kCowardCole`, stays empty. The test asks whether there is a value, not whether it is above
  // zero, so a `floorDown` of 0 would still give a floor, `Floor{0, 0}`, and not switch the test
  // off.
  return {
      .vitals = {.health = row.health, .deathDrag = kSoldierDeathDrag},
      .offGroundHeight = row.offGround,
      .orderSpacing = row.orderSpacing,
      .mainTurnLimit = row.lowerSpineTurn,
      .chestTurnLimit = row.upperSpineTurn,
      .locomotion = humanLocomotion(row.gaits),
      .stances = row.stances,
      .idling = {.glances = row.glances, .aimsOnSight = row.aimsOnSight},
      .search = {.firstPause = row.firstPause,
                 .offset = row.step,
                 .walk = {.speed = row.searchWalk},
                 .arrival = row.searchArrival,
                 .pause = row.pause},
      .orders = {.run = {.speed = row.orderRun},
                 .walk = {.speed = row.orderWalk},
                 .walkWithin = row.walkWithin,
                 .arrival = row.orderArrival,
                 .floor = row.floorDown ? std::optional<Floor>(Floor{0, *row.floorDown}) : std::nullopt,
                 .vicinity = 5,
                 .waitUntilUpright = Tilt{row.orderTilt, row.orderTilt}},
      .voice = row.voice,
  };
}

namespace humans {

// Shared by the knights' gaits and several rows that spell out their own, so a change here alters
// how all of them get up.
inline constexpr Recovery kSoldierRecovery{.force = 100, .speed = 5, .pullUp = 30};
// Differs from the soldiers' only in the pull-up, 35 against 30.
inline constexpr Recovery kMarksmanRecovery{.force = 100, .speed = 5, .pullUp = 35};
// The three even presets keep 10 as the second argument and raise only the first, from 50 through
// 60 to 80. The knights climb through them with the gait: steady while standing, firm at a walk,
// strong at a run.
inline constexpr Balancing kSteady = Balancing::even(50, 10);
inline constexpr Balancing kFirm = Balancing::even(60, 10);
inline constexpr Balancing kStrong = Balancing::even(80, 10);
/// The marksmen's: softer against a sideways lean.
inline constexpr Balancing kAiming{50, 50, 10, 7};
// Has the same first two numbers as `kAiming` but 5 for both of the last two. In this header only
// `kSuicideSue` names it, for standing and walking; her run has numbers of its own.
inline constexpr Balancing kLoose{50, 50, 5, 5};
inline constexpr Steering kTurn{20, 5};
// Above `kTurn` in the first number alone, 25 against 20.
inline constexpr Steering kAimingTurn{25, 5};

// Leaves `tilt` at 0.3 and gives no `walkDrive`, `attack` or `idleFallsAt`. So there is no attack
// gait, and standing has no earlier falling limit than the common one.
inline constexpr HumanGaits kKnightGaits{.idle = kSteady,
                                         .walk = kFirm,
                                         .walkSteer = kTurn,
                                         .run = kStrong,
                                         .runSteer = kTurn,
                                         .runDrive = {25, 50, 4},
                                         .recovery = kSoldierRecovery};
// One balance and one steering serve standing, walking and running alike, and the tilt limit is
// 0.2 where the default is 0.3, so these types tip over at a smaller lean. No attack gait is set
// here; `aimingMarksman` adds it.
inline constexpr HumanGaits kMarksmanGaits{.tilt = 0.2f,
                                           .idle = kAiming,
                                           .walk = kAiming,
                                           .walkSteer = kAimingTurn,
                                           .run = kAiming,
                                           .runSteer = kAimingTurn,
                                           .runDrive = {15, 50, 3},
                                           .recovery = kMarksmanRecovery};
/// The marksmen that keep balancing and turning while they aim, and the pull-up of their recovery.
constexpr HumanGaits aimingMarksman(float pullUp) {
  // A copy, so the shared constant keeps its empty `attack` and its own pull-up for the rows that
  // use it directly.
  HumanGaits gaits = kMarksmanGaits;
  // The same balance and steering as in the other gaits, so both carry on unchanged when the
  // activity becomes ATTACK. Without this the optional would stay empty. Its tilt is not named, so
  // the 0.2 of the copied gaits does not carry over into it.
  gaits.attack = Gait{.balance = kAiming, .steer = kAimingTurn};
  // Replaces one member and leaves the force of 100 and the speed of 5 in place. An argument of 35
  // gives the marksmen's own value again, so only 40 makes a difference to the recovery.
  gaits.recovery.pullUp = pullUp;
  return gaits;
}

// Balanced with the same preset in all three gaits, so unlike the knight it is held no harder as
// it speeds up. Under an order it runs at 3.5 until it is 2 away, then walks at the default 1.5.
inline constexpr HumanRow kRomanLegionnaire{.health = 200,
                                            .gaits = {.idle = kFirm,
                                                      .walk = kFirm,
                                                      .walkSteer = kTurn,
                                                      .run = kFirm,
                                                      .runSteer = kTurn,
                                                      .runDrive = {15, 50, 4},
                                                      .recovery = kSoldierRecovery},
                                            .orderRun = 3.5f};
// The walking speed of 1.3 is given twice, for the search and for orders. An ordered move runs at
// 4 until it is 3 away and then walks. `orderTilt` equals the 0.3 of its gaits, so the upright
// test before an order is as wide as the limit at which it tips over.
inline constexpr HumanRow kTeutonicKnight{.health = 250,
                                          .gaits = kKnightGaits,
                                          .searchWalk = 1.3f,
                                          .orderTilt = 0.3f,
                                          .orderRun = 4,
                                          .walkWithin = 3,
                                          .orderWalk = 1.3f};
// The forces are those of `kKnightGaits` except for the last number of the run's drive, 5 in place
// of 4. They are spelled out here, so a change to that constant does not reach this row. The arms
// keep their walking clip while the legs run.
inline constexpr HumanRow kCrixusTheGaul{
    .health = 200,
    .gaits = {.idle = kSteady,
              .walk = kFirm,
              .walkSteer = kTurn,
              .run = kStrong,
              .runSteer = kTurn,
              .runDrive = {25, 50, 5},
              .recovery = kSoldierRecovery},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = {"LegsRun", "ArmsWalk"}},
    .orderTilt = 0.3f,
    .orderRun = 4};
/// Its arms are the pike's or the sword's, by what it holds; its own presets choose them.
inline constexpr HumanRow kHoplite{.health = 300,
                                   .gaits = {.idle = kSteady,
                                             .walk = kFirm,
                                             .walkSteer = kTurn,
                                             .run = kStrong,
                                             .runSteer = {30, 7},
                                             .runDrive = {30, 50, 4},
                                             .recovery = kSoldierRecovery},
                                   .stances = {.idle = {"LegsIdle", "ArmsIdlePike"},
                                               .walk = {"LegsWalk", "ArmsWalkPike"},
                                               .run = {"LegsRun", "ArmsWalkPike"},
                                               .armsKeepPace = false},
                                   .aimsOnSight = false,
                                   .step = {3, 5},
                                   .orderTilt = 0.3f,
                                   .orderRun = 4,
                                   .walkWithin = 3};
/// On foot; mounted it is 4 high, and its horse moves it.
inline constexpr HumanRow kHussar{.health = 200,
                                  .offGround = 3,
                                  .gaits = {.idle = kSteady,
                                            .walk = kFirm,
                                            .walkSteer = kTurn,
                                            .run = kStrong,
                                            .runSteer = kTurn,
                                            .runDrive = {25, 50, 4.2f},
                                            .recovery = kSoldierRecovery},
                                  .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                              .walk = {"LegsWalk", "ArmsIdle"},
                                              .run = {"LegsWalk", "ArmsIdle"},
                                              .armsKeepPace = false},
                                  .aimsOnSight = false,
                                  .step = {3, 5},
                                  .orderTilt = 0.3f,
                                  .orderRun = 3.5f,
                                  .walkWithin = 3};
// Like `kRomanLegionnaire` in its run drive, its recovery and its order speed of 3.5, but balanced
// with `kStrong` and not `kFirm` once it moves. Standing is the same for both.
inline constexpr HumanRow kAngryJoe{.health = 200,
                                    .gaits = {.idle = kFirm,
                                              .walk = kStrong,
                                              .walkSteer = kTurn,
                                              .run = kStrong,
                                              .runSteer = kTurn,
                                              .runDrive = {15, 50, 4},
                                              .recovery = kSoldierRecovery},
                                    .orderRun = 3.5f,
                                    .voice = {.attack = {"angryJoe_attack", {2, 4}}, .holdsAtCrowd = true}};
// Search and orders are left wholly to the defaults. The default `orderTilt` of 0.2 matches the
// tilt of the marksmen's gaits, so both limits agree without being set here.
inline constexpr HumanRow kArchieTheArcher{
    .health = 100, .upperSpineTurn = 25, .gaits = aimingMarksman(35), .stances = kShooterStances};
// Equal to `kArchieTheArcher` but for its health, 60 against 100.
inline constexpr HumanRow kCrossbowAneko{
    .health = 60, .upperSpineTurn = 25, .gaits = aimingMarksman(35), .stances = kShooterStances};
// An ordered run still uses the default speed of 3, but plays `LegsWalk`, since its stances have
// no running clip. The pull-up is 5 above that of the two archers before it.
inline constexpr HumanRow kSlowMo{
    .health = 100, .upperSpineTurn = 25, .gaits = aimingMarksman(40), .stances = kMarcherStances};
// Takes the marksmen's gaits unchanged, so unlike the three rows before it there is no attack
// gait, and its pull-up stays at 35.
inline constexpr HumanRow kRockyRocket{
    .health = 100, .upperSpineTurn = 25, .gaits = kMarksmanGaits, .stances = kSwingingStances};
/// He backs away with his rifle raised.
inline constexpr HumanRow kCommandoBo{.health = 150,
                                      .offGround = 2.5f,
                                      .upperSpineTurn = 25,
                                      .gaits = aimingMarksman(40),
                                      .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                                  .walk = {"LegsWalk", "ArmsWalk"},
                                                  .run = {"LegsRun", "ArmsRun"},
                                                  .backwards = {"LegsWalkBackwards", "ArmsAim"}},
                                      .orderRun = 4};
/// He boxes at a walk (activity ATTACK), and tips over sooner while he stands.
inline constexpr HumanRow kBoldBilly{
    .health = 200,
    .lowerSpineTurn = 50,
    .gaits = {.idle = kSteady,
              .walk = kSteady,
              .walkSteer = kTurn,
              .run = kSteady,
              .runSteer = kTurn,
              .runDrive = {15, 50, 4},
              .attack = Gait{.balance = kFirm, .steer = kTurn, .tilt = Tilt{0.3f, 0.4f}},
              .recovery = kSoldierRecovery,
              .idleFallsAt = Tilt{0.2f, 0.2f}},
    .walkWithin = 3};
/// The old coward: its template index and price are its template's, and it stays 2 high at any size.
inline constexpr HumanRow kCowardCole{
    .health = 100,
    .upperSpineTurn = 25,
    .gaits = {.tilt = 0.4f,
              .idle = Balancing::even(50, 5),
              .walk = Balancing::even(50, 5),
              .walkSteer = kTurn,
              .run = {100, 50, 10, 5},
              .runSteer = kTurn,
              .runDrive = {15, 50, 4},
              .recovery = {.force = 100, .speed = 5, .pullUp = 25}},
    .stances = {.idle = {"LegsIdle", "HandsIdle"}, .walk = {"LegsWalk", "HandsWalk"}, .run = {"LegsRun", "HandsRun"}},
    .glances = {.period = {2, 3}, .fade = 0.3f},
    .firstPause = {0, 3},
    .step = {2, 3},
    .searchWalk = 2,
    .orderTilt = 0.4f,
    .orderRun = 2,
    .walkWithin = 5,
    .floorDown = std::nullopt,
    .orderWalk = 2};
// Nearer to the marksmen than to `kCowardCole`: it has their tilt, steering, run drive and
// recovery, with 40 in place of 50 in the first two balance numbers and no attack gait. It also
// keeps the default floor depth of 2, which the older row turns off, and it names a stance for
// walking backwards.
inline constexpr HumanRow kCowardColeNew{.health = 60,
                                         .upperSpineTurn = 25,
                                         .gaits = {.tilt = 0.2f,
                                                   .idle = {40, 40, 10, 7},
                                                   .walk = {40, 40, 10, 7},
                                                   .walkSteer = kAimingTurn,
                                                   .run = {40, 40, 10, 7},
                                                   .runSteer = kAimingTurn,
                                                   .runDrive = {15, 50, 3},
                                                   .recovery = kMarksmanRecovery},
                                         .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                                     .walk = {"LegsWalk", "ArmsWalk"},
                                                     .run = {"LegsRun", "ArmsRun"},
                                                     .backwards = {"LegsWalkBackwards", "ArmsIdle"}}};
/// While she crouches to go off she only turns.
inline constexpr HumanRow kSuicideSue{.health = 70,
                                      .offGround = 3,
                                      .upperSpineTurn = 25,
                                      .gaits = {.idle = kLoose,
                                                .walk = kLoose,
                                                .walkSteer = kTurn,
                                                .run = {100, 50, 10, 5},
                                                .runSteer = kTurn,
                                                .runDrive = {15, 50, 4},
                                                .attack = Gait{.steer = kTurn, .tilt = Tilt{2, 2}},
                                                .recovery = {.force = 100, .speed = 5, .pullUp = 25}},
                                      .glances = {.period = {2, 3}, .fade = 1},
                                      .orderTilt = 0.3f};
/// It drives its walk with run forces, and rolled up into a ball it is balanced only against a sideways lean.
inline constexpr HumanRow kLavaGolemn{.health = 2000,
                                      .offGround = 6,
                                      .lowerSpineTurn = 0,
                                      .upperSpineTurn = 0,
                                      .gaits = {.tilt = 0.4f,
                                                .idle = Balancing::even(4000, 7),
                                                .walk = {10000, 6000, 10, 10},
                                                .walkSteer = {3000, 5},
                                                .run = {12000, 8000, 10, 10},
                                                .runSteer = {6000, 7},
                                                .runDrive = {2500, 1500, 4},
                                                .walkDrive = {1000, 200, 3},
                                                .attack = Gait{.balance = {0, 10000, 0, 10}, .tilt = Tilt{2, 2}},
                                                .recovery = {.force = 10000, .speed = 7, .pullUp = 0}},
                                      .stances = kSwingingStances,
                                      .aimsOnSight = false,
                                      .step = {5, 7},
                                      .searchWalk = 1,
                                      .searchArrival = 1,
                                      .pause = {5, 8},
                                      .orderTilt = 0.3f,
                                      .orderRun = 2.5f,
                                      .walkWithin = 4,
                                      .floorDown = 2.5f,
                                      .orderWalk = 1,
                                      .orderArrival = 1,
                                      .voice = {.attack = {"lavaGolem_attack", {3, 6}}, .holdsAtCrowd = true}};
// The attack gait fills in all four parts. Its tilt of 0.4 is wider than the 0.3 of the other
// gaits, so it may lean further in a fight than on the move, and its drive ends in 3.5, between
// the walk's 2.5 and the run's 5. The order tilt stays at 0.3, so a lean of 0.35 is within the
// fight's limit but too much for an order to start.
inline constexpr HumanRow kSkeletonWarrior{.health = 400,
                                           .offGround = 2.5f,
                                           .gaits = {.idle = Balancing::even(100, 8),
                                                     .walk = Balancing::even(150, 10),
                                                     .walkSteer = {30, 5},
                                                     .run = Balancing::even(150, 10),
                                                     .runSteer = {50, 7},
                                                     .runDrive = {80, 80, 5},
                                                     .walkDrive = {20, 10, 2.5f},
                                                     .attack = Gait{.balance = Balancing::even(150, 10),
                                                                    .steer = {150, 10},
                                                                    .drive = {80, 80, 3.5f},
                                                                    .tilt = Tilt{0.4f, 0.4f}},
                                                     .recovery = {.force = 200, .speed = 5, .pullUp = 0}},
                                           .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                                       .walk = {"LegsWalk", "ArmsWalk"},
                                                       .run = {"LegsRun", "ArmsRun"},
                                                       .areKept = true},
                                           .aimsOnSight = false,
                                           .step = {3, 5},
                                           .searchWalk = 1.2f,
                                           .orderTilt = 0.3f,
                                           .orderRun = 5,
                                           .walkWithin = 4,
                                           .orderWalk = 1.2f,
                                           .voice = {.attack = {"skeletonWarrior_attack", {2.5f, 4}, 5}}};

/// Its presets always fade alike, and are kept while they are in place; it balances hard while it kicks and leaps.
inline constexpr HumanRow kDemon{.health = 3000,
                                 .offGround = 8,
                                 .lowerSpineTurn = 25,
                                 .upperSpineTurn = 25,
                                 .gaits = {.tilt = 0.4f,
                                           .idle = Balancing::even(8000, 10),
                                           .walk = Balancing::even(8000, 10),
                                           .walkSteer = {2000, 7},
                                           .run = Balancing::even(12000, 10),
                                           .runSteer = {3000, 10},
                                           .runDrive = {2000, 1000, 4},
                                           .walkDrive = {500, 300, 2},
                                           .attack = Gait{.balance = Balancing::even(12000, 10)},
                                           .recovery = {.force = 10000, .speed = 7, .pullUp = 0}},
                                 .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                             .walk = {"LegsWalk", "ArmsWalk"},
                                             .run = {"LegsRun", "ArmsRun"},
                                             .areKept = true},
                                 .glances = {.period = {2.5f, 4.5f}, .fade = 0.4f},
                                 .aimsOnSight = false,
                                 .step = {5, 9},
                                 .searchWalk = 1,
                                 .searchArrival = 1,
                                 .pause = {3, 5},
                                 .orderTilt = 0.4f,
                                 .orderRun = 2,
                                 .walkWithin = 4,
                                 .floorDown = 3.5f,
                                 .orderWalk = 1,
                                 .orderArrival = 1,
                                 .orderSpacing = 3,
                                 .voice = {.attack = {"demon_attack", {3, 5}}, .holdsAtCrowd = true}};
/// The three hill giants. Their presets are their own: they switch at once, and pace only the legs.
inline constexpr HumanRow kHillGiant{.health = 1400,
                                     .offGround = 4,
                                     .gaits = {.tilt = 0.4f,
                                               .idle = Balancing::even(3500, 7),
                                               .walk = Balancing::even(3500, 7),
                                               .walkSteer = {1500, 7},
                                               .run = Balancing::even(5000, 7),
                                               .runSteer = {2000, 10},
                                               .runDrive = {1000, 500, 5},
                                               .recovery = {.force = 5000, .speed = 5, .pullUp = 0}},
                                     .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                                                 .walk = {"LegsWalk", "ArmsIdle"},
                                                 .run = {"LegsRun", "ArmsRun"},
                                                 .armsKeepPace = false},
                                     .aimsOnSight = false,
                                     .step = {5, 7},
                                     .searchWalk = 1,
                                     .orderTilt = 0.4f,
                                     .orderRun = 2,
                                     .walkWithin = 4,
                                     .floorDown = 2.5f,
                                     .orderWalk = 1,
                                     .orderArrival = 1,
                                     .orderSpacing = 2};

/// Its arms hang slack while it walks, and its presets fade alike and are kept while they are in place.
inline constexpr HumanRow kMantisZombie{
    .health = 700,
    .offGround = 4,
    .upperSpineTurn = 25,
    .gaits = {.tilt = 0.4f,
              .idle = Balancing::even(300, 10),
              .walk = Balancing::even(400, 10),
              .walkSteer = {80, 5},
              .run = Balancing::even(400, 10),
              .runSteer = {150, 7},
              .runDrive = {150, 100, 4.5f},
              .walkDrive = {60, 30, 3},
              .attack = Gait{.balance = Balancing::even(600, 10), .steer = {200, 10}, .drive = {100, 80, 3}},
              .recovery = {.force = 500, .speed = 5, .pullUp = 0}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                .walk = {"LegsWalk", "ArmsWalk"},
                .run = {"LegsRun", "ArmsRun"},
                .armsKeepPace = false,
                .areKept = true},
    .aimsOnSight = false,
    .step = {3.5f, 6},
    .searchWalk = 1.4f,
    .orderTilt = 0.4f,
    .orderRun = 3,
    .walkWithin = 4,
    .orderWalk = 1.4f,
    .voice = {.attack = {"mantisZombie_attack", {2, 4}, 9}}};

}  // namespace humans
}  // namespace tussle
