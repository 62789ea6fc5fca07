/*
 * Turns a kind of throw and a target into a launch: it shifts the target, strays from it by a
 * scatter that grows with range, and adds upward speed against the fall.
 */
#include "weapons/common/Throw.h"

#include "engine/physics/Physics.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {

Object& throwTarget(const Throw& kind, const EnemySearcher& searcher) {
  return searcher.getTargetPoint(kind.bigEnemyMass);
}

Launch aimThrow(const Throw& kind, const Vec3& from, const Vec3& target) {
  const Vec3 goal = target + kind.targetOffset;
  const float range = distance(from, goal);
  // With `kBowShot` at 30 m the reach is 25, so the aim strays up to 0.5 m on x; within 5 m it
  // doesn't stray.
  const float reach = std::max(range - kind.scatterFrom, 0.f);
  Vec3 scatter;
  for (int axis = 0; axis < 3; ++axis) {
    scatter[axis] = RandomRange{kind.scatterLow[axis] * reach, kind.scatterHigh[axis] * reach}.draw();
  }
  const Vec3 aim = goal + scatter;
  Launch launch{.direction = normalized(aim - from), .flightTime = distance(from, aim) / kind.speed};
  const float lifted = kind.lift == Throw::Lift::ToTarget ? range / kind.speed
                       : kind.lift == Throw::Lift::ToAim  ? launch.flightTime
                                                          : 0;
  // Over a flight of t seconds gravity takes g * t * t / 2 of height, which an extra g * t / 2 of
  // upward speed gives back.
  launch.velocity = launch.direction * kind.speed + kUp * (lifted * kGravity / 2);
  return launch;
}

}  // namespace tussle
