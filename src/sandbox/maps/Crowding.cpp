#include "sandbox/maps/Crowding.h"

#include <algorithm>
#include <cmath>

namespace tussle {
namespace {

/// Metres.
constexpr float kCellSize = 1;
/// Two units are on one spot when their middles are closer than the sum of this share of their sizes; two blocks,
/// when closer than twice the smaller one's.
constexpr float kReachShare = 0.25f;
/// The spiral's turns are this share of the thing's spread apart.
constexpr float kSpacingShare = 0.5f;
constexpr float kGoldenAngle = 2.39996323f;
constexpr int kMostTries = 100'000;

float reachOf(float size) {
  return std::max(size, Crowding::kLeastRoom) * kReachShare;
}

}  // namespace

std::optional<Vec3> Crowding::placeFor(const Vec3& at, float size, float spread, const CanStand& canStand) {
  // Where it was asked to stand, it only needs to be off another's spot; once there, or moved, it takes the room of
  // its spread, so that a heap is not packed round it with its legs in the others'.
  const float room = reachOf(spread);
  if (isFree(at, reachOf(size), Nearness::SmallerReach) && (!canStand || canStand(at))) {
    take(at, room);
    return at;
  }
  const float spacing = std::max(spread, kLeastRoom) * kSpacingShare;
  for (int turn = 1; turn < kMostTries; ++turn) {
    const float angle = kGoldenAngle * static_cast<float>(turn);
    const Vec3 place = at + Vec3(std::cos(angle), 0, std::sin(angle)) * (spacing * std::sqrt(static_cast<float>(turn)));
    if (isFree(place, room, Nearness::EitherReach) && (!canStand || canStand(place))) {
      take(place, room);
      return place;
    }
  }
  return std::nullopt;
}

bool Crowding::takeIfFree(const Vec3& at, float size) {
  const float reach = reachOf(size);
  if (!isFree(at, reach, Nearness::SmallerReach)) return false;
  take(at, reach);
  return true;
}

bool Crowding::isFree(const Vec3& at, float reach, Nearness nearness) const {
  const auto apart = [&](const Taken& other) {
    const float least = nearness == Nearness::EitherReach ? other.reach + reach : 2 * std::min(other.reach, reach);
    return distance(other.at, at) >= least;
  };
  if (!std::ranges::all_of(large_, apart)) return false;
  const int cells = static_cast<int>(std::ceil(reach / kCellSize));
  if (std::pow(2 * cells + 1, 3) > static_cast<double>(cells_.size())) {
    return std::ranges::all_of(cells_, [&](const auto& cell) { return std::ranges::all_of(cell.second, apart); });
  }
  for (int dx = -cells; dx <= cells; ++dx) {
    for (int dy = -cells; dy <= cells; ++dy) {
      for (int dz = -cells; dz <= cells; ++dz) {
        const auto found = cells_.find(cellOf(at, dx, dy, dz));
        if (found != cells_.end() && !std::ranges::all_of(found->second, apart)) return false;
      }
    }
  }
  return true;
}

void Crowding::take(const Vec3& at, float reach) {
  if (reach > kCellSize) {
    large_.push_back({at, reach});
  } else {
    cells_[cellOf(at)].push_back({at, reach});
  }
}

Crowding::Cell Crowding::cellOf(const Vec3& at, int dx, int dy, int dz) {
  constexpr int kBits = 21;
  constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
  const auto coordinate = [&](float value, int offset) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(value / kCellSize)) + offset) & kMask;
  };
  return coordinate(at.x, dx) | coordinate(at.y, dy) << kBits | coordinate(at.z, dz) << (2 * kBits);
}

}  // namespace tussle
