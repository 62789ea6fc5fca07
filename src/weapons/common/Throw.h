#pragma once

#include "engine/core/Math.h"

namespace tussle {

class EnemySearcher;
class Object;

/// How one kind of weapon is thrown or shot at an enemy, on an arc if it falls. Lengths are metres at scale 1.
struct Throw {
  /// What the flight against which it is lifted is timed by: it flies straight, or it falls on the way to the
  /// target, or to the point aimed at.
  enum class Lift { None, ToTarget, ToAim };

  /// Metres a second, along the line to the point aimed at.
  float speed = 0;
  /// The aim strays from the target by a uniform draw between these two, on each axis, times the metres by which the
  /// target lies further than `scatterFrom`.
  Vec3 scatterLow{0};
  Vec3 scatterHigh{0};
  float scatterFrom = 0;
  Lift lift = Lift::None;
  /// Kilograms above which an enemy is aimed at by its nearest aim point, and otherwise by its middle; 0 always aims
  /// at the nearest.
  float bigEnemyMass = 0;
  /// From the aim point of the enemy to the target.
  Vec3 targetOffset{0};
  /// Seconds from the start of the throw to the release.
  float windUp = 0;
};

/// What leaves the hand.
struct Launch {
  Vec3 direction{0};
  Vec3 velocity{0};
  /// Seconds to the point aimed at, along the straight line.
  float flightTime = 0;
};

/// A row for each weapon that is thrown or shot so.
inline constexpr float kSpearScatter = 0.25f / 15;
inline constexpr Throw kSpearThrow{.speed = 35,
                                   .scatterLow = Vec3(-kSpearScatter),
                                   .scatterHigh = Vec3(kSpearScatter),
                                   .lift = Throw::Lift::ToTarget,
                                   .bigEnemyMass = 300,
                                   .windUp = 0.34f};
inline constexpr Throw kBowShot{.speed = 50,
                                .scatterLow = Vec3(-0.5f, -0.2f, -0.5f) / 25.f,
                                .scatterHigh = Vec3(0.5f, 0.2f, 0.5f) / 25.f,
                                .scatterFrom = 5,
                                .lift = Throw::Lift::ToTarget,
                                .bigEnemyMass = 300,
                                .windUp = 0.3f};
/// It always aims high, so that its bolt bursts over the enemy.
inline constexpr Throw kCrossbowShot{.speed = 50,
                                     .scatterLow = Vec3(-2, 0.5f, -2) / 30.f,
                                     .scatterHigh = Vec3(2, 1, 2) / 30.f,
                                     .lift = Throw::Lift::ToAim,
                                     .bigEnemyMass = 300,
                                     .windUp = 0.35f};
/// It flies without weight, and comes back.
inline constexpr Throw kHammerThrow{.speed = 35, .bigEnemyMass = 300, .targetOffset = {0, -1, 0}, .windUp = 0.515f};
inline constexpr Throw kClubThrow{.speed = 40, .targetOffset = {0, 0.5f, 0}};

/// The enemy's aim point that the searcher chooses for the kind.
Object& throwTarget(const Throw& kind, const EnemySearcher& searcher);
/// From `from` at `target`, as the target stands at the release. The scatter draws from `gameRandom()`.
Launch aimThrow(const Throw& kind, const Vec3& from, const Vec3& target);

}  // namespace tussle
