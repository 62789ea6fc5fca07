#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

/// Finds things that a map puts on one spot, where the editor would never have let them stand. However they came
/// there, a heap of bodies inside one another is of no use to a battle, and costs without end.
class Crowding {
public:
  /// Metres: the least room that anything is given, however small.
  static constexpr float kLeastRoom = 0.1f;

  /// Whether a thing may be moved to stand there.
  using CanStand = std::function<bool(const Vec3& place)>;

  /// Where a thing of that size may stand: at `at` when it is off every other's spot there and can stand there, else
  /// the nearest place on a spiral round it, whose turns grow with `spread`, that leaves it the room of its spread. The
  /// answer is taken, with the room of its spread.
  std::optional<Vec3> placeFor(const Vec3& at, float size, float spread, const CanStand& canStand = {});
  /// Whether `at` is free for a thing of that size: whether it and every other thing are further apart than the
  /// smaller one's reach could bring them. A wall stacked beside a tall flagpole is no heap, however wide the pole's
  /// foot. If it is free, the place is taken.
  bool takeIfFree(const Vec3& at, float size);

private:
  /// Whether two things are on one spot when either reaches the other's middle, or only when the smaller does.
  enum class Nearness { EitherReach, SmallerReach };

  struct Taken {
    Vec3 at;
    float reach;
  };
  using Cell = std::uint64_t;

  bool isFree(const Vec3& at, float reach, Nearness nearness) const;
  void take(const Vec3& at, float reach);
  static Cell cellOf(const Vec3& at, int dx = 0, int dy = 0, int dz = 0);

  std::unordered_map<Cell, std::vector<Taken>> cells_;
  /// Those that reach beyond a cell, which every query visits.
  std::vector<Taken> large_;
};

}  // namespace tussle
