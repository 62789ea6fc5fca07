/*
 * Builds the table of walking bodies at compile time. A BodyKind holds what a build shares, a
 * LegForces the numbers of a template, and traitsOf merges the two into the UnitTraits that row
 * places beside the index, name, price and common ranges. leggedBodies then hands out a view of
 * the finished rows. The forces are meant for scale 1; LeggedBody sets its force and speed scales
 * from the editor's scale when it starts.
 */
#include "creations/bodies/LeggedBodies.h"

#include <array>

namespace tussle {
namespace {

/// What the bodies of one build share: how far they lean, how they stand up again and which clips they play.
struct BodyKind {
  Tilt tilt;
  /// Of the balancing while running; it walks with 7.
  float runBalanceSpeed = 7;
  RandomRange getUpDelay;
  // Left empty by the humanoid and theropod kinds; the quadruped names a back and a front clip for
  // each stance.
  Stances stances;
  float offGroundHeight = 4;
};

constexpr BodyKind kHumanoid{.tilt = {0.4f, 0.4f}, .getUpDelay = {1, 2}};
constexpr BodyKind kTheropod{.tilt = {0.3f, 0.5f}, .runBalanceSpeed = 10, .getUpDelay = {1.5f, 2}};
constexpr BodyKind kQuadruped{.tilt = {0.3f, 0.5f},
                              .runBalanceSpeed = 10,
                              .getUpDelay = {1.5f, 2},
                              .stances = {.idle = {"BackIdle", "FrontIdle"},
                                          .walk = {"BackWalk", "FrontWalk"},
                                          .run = {"BackRun", "FrontRun"},
                                          .backwards = {"BackWalkBackwards", "FrontWalkBackwards"}},
                              .offGroundHeight = 3};

/// The values that a template sets, at scale 1: newtons, newton-metres per rad/s, m/s and clip rates.
struct LegForces {
  float health = 0;
  float runSpeed = 0;
  float runForce = 0;
  // Goes into the run's drive beside runForce. It is separate from runBalancingForce, which
  // replaces the balancing forces themselves.
  float runBalanceForce = 0;
  float forwardBalancingForce = 0;
  float sidewaysBalancingForce = 0;
  /// In place of the two above while running; 0 keeps them.
  float runBalancingForce = 0;
  float walkDirectionForce = 0;
  float runDirectionForce = 0;
  // No row overrides the steering speeds or walkAnimSpeed, so these defaults hold for the whole
  // table.
  float walkDirectionSpeed = 7;
  float runDirectionSpeed = 10;
  float getUpForce = 0;
  float walkAnimSpeed = 1;
  float runAnimSpeed = 1;
};

// Turns a kind and its forces into full traits. Standing and walking share one balancing, and the
// walking pace serves both the search and the orders, so a change to either shows in two places.
constexpr UnitTraits traitsOf(const BodyKind& kind, const LegForces& legs) {
  const Balancing stand{legs.forwardBalancingForce, legs.sidewaysBalancingForce, 7, 7};
  // For a humanoid this starts as 5000 at speed 7, and the next line raises it to 8000. Raptor
  // legs leave runBalancingForce at 0 and stay at 5000, but at speed 10.
  Balancing run{legs.forwardBalancingForce, legs.sidewaysBalancingForce, kind.runBalanceSpeed, kind.runBalanceSpeed};
  if (legs.runBalancingForce > 0) run.forwardForce = run.sidewaysForce = legs.runBalancingForce;
  const Pace walk{legs.walkAnimSpeed, BaseAnimal::kFade};
  return {
      .vitals = {.health = legs.health},
      .offGroundHeight = kind.offGroundHeight,
      .orderSpacing = 2,
      .locomotion = {.tilt = kind.tilt,
                     .idle = {.balance = stand},
                     .walk = {.balance = stand, .steer = {legs.walkDirectionForce, legs.walkDirectionSpeed}},
                     .run = {.balance = run,
                             .steer = {legs.runDirectionForce, legs.runDirectionSpeed},
                             .drive = {legs.runForce, legs.runBalanceForce, legs.runSpeed}},
                     .recovery = {.force = legs.getUpForce, .speed = 5, .delay = GetUpDelay{kind.getUpDelay}}},
      .stances = kind.stances,
      .search = {.offset = {4, 9},
                 .walk = walk,
                 .pause = BaseAnimal::kSearchPause,
                 .entryFade = BaseAnimal::kFade,
                 .stopFade = BaseAnimal::kFade},
      .orders = {.run = {legs.runAnimSpeed, BaseAnimal::kFade},
                 .walk = walk,
                 .walkWithin = BaseAnimal::kWalkWithin,
                 .vicinity = BaseAnimal::kVicinity,
                 .headFade = std::nullopt},
  };
}

// Shared by all rows, whatever their kind.
constexpr BaseAnimal::Ranges kRanges{.attackDistance = 2, .circlingDistance = 16, .fleeDistance = 14, .fleeBuffer = 8};

/// The humanoid's forces are the same for all its templates.
constexpr LegForces humanoid(float health, float runSpeed) {
  return {.health = health,
          .runSpeed = runSpeed,
          .runForce = 1000,
          .runBalanceForce = 500,
          .forwardBalancingForce = 5000,
          .sidewaysBalancingForce = 5000,
          .runBalancingForce = 8000,
          .walkDirectionForce = 1500,
          .runDirectionForce = 2000,
          .getUpForce = 5000,
          .runAnimSpeed = 2};
}

// Uses the name twice, as the template's name and as its creature file: "humanoid1" leads to
// "custom/humanoid1". Renaming a row therefore needs a creature file of the new name. The views
// point at string literals, which live as long as the program.
constexpr LeggedBodyRow row(int index, std::string_view name, std::string_view title, float price, const BodyKind& kind,
                            const LegForces& legs) {
  return {.index = index,
          .name = name,
          .title = title,
          .price = price,
          .creature = name,
          .traits = traitsOf(kind, legs),
          .ranges = kRanges};
}

constexpr LegForces kRaptorLegs{.health = 700,
                                .runSpeed = 6,
                                .runForce = 1200,
                                .runBalanceForce = 500,
                                .forwardBalancingForce = 5000,
                                .sidewaysBalancingForce = 5000,
                                .walkDirectionForce = 1500,
                                .runDirectionForce = 2000,
                                .getUpForce = 5000,
                                .runAnimSpeed = 1.7f};

// Beast legs push harder than raptor legs but have a lower top speed: 2500 against 1200 for the
// run force, 5.5 against 6 m/s. With runBalancingForce left at 0 they run on the same 6000 that
// they stand on.
constexpr LegForces kBeastLegs{.health = 900,
                               .runSpeed = 5.5f,
                               .runForce = 2500,
                               .runBalanceForce = 600,
                               .forwardBalancingForce = 6000,
                               .sidewaysBalancingForce = 6000,
                               .walkDirectionForce = 2000,
                               .runDirectionForce = 2500,
                               .getUpForce = 6000,
                               .runAnimSpeed = 1.8f};

// The indices run from 88 to 106 without a gap or a repeat. The array's length is deduced from the
// rows, so a new line needs no count to be changed.
constexpr std::array kRows{
    row(88, "humanoid1", "Brute Legs", 30, kHumanoid, humanoid(800, 5)),
    row(89, "humanoid2", "Brute Legs 2", 30, kHumanoid, humanoid(850, 5.5f)),
    row(90, "humanoid3", "Brute Legs 3", 30, kHumanoid, humanoid(700, 5)),
    row(91, "humanoid4", "Brute Legs 4", 35, kHumanoid, humanoid(1000, 6)),
    row(92, "humanoid5", "Brute Legs 5", 30, kHumanoid, humanoid(750, 5)),
    row(93, "humanoid6", "Brute Legs 6", 30, kHumanoid, humanoid(800, 5.25f)),
    // Raptor legs beat three legionnaires on most seeds and four on about half, so they cost between the two.
    row(94, "theropod1", "Raptor Legs", 35, kTheropod, kRaptorLegs),
    row(95, "theropod2", "Raptor Legs 2", 35, kTheropod, kRaptorLegs),
    row(96, "theropod3", "Raptor Legs 3", 35, kTheropod, kRaptorLegs),
    row(97, "theropod4", "Raptor Legs 4", 35, kTheropod, kRaptorLegs),
    row(98, "theropod5", "Raptor Legs 5", 35, kTheropod, kRaptorLegs),
    row(99, "theropod6", "Raptor Legs 6", 35, kTheropod, kRaptorLegs),
    row(100, "quadriped1", "Beast Legs", 25, kQuadruped, kBeastLegs),
    row(101, "quadriped2", "Beast Legs 2", 25, kQuadruped, kBeastLegs),
    row(102, "quadriped3", "Beast Legs 3", 25, kQuadruped, kBeastLegs),
    row(103, "quadriped4", "Beast Legs 4", 25, kQuadruped, kBeastLegs),
    row(104, "quadriped5", "Beast Legs 5", 25, kQuadruped, kBeastLegs),
    row(105, "quadriped6", "Beast Legs 6", 25, kQuadruped, kBeastLegs),
    row(106, "quadriped7", "Beast Legs 7", 25, kQuadruped, kBeastLegs),
};

}  // namespace

// The span refers to kRows itself, which has static storage. LeggedBody::prefab keeps a reference
// to its row in the build closure, so it must be given these rows and not short-lived copies.
std::span<const LeggedBodyRow> leggedBodies() {
  return kRows;
}

}  // namespace tussle
