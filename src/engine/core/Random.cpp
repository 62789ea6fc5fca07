/*
 * Every draw comes from next(), which steps a 64-bit state once and scrambles the old value into
 * 32 bits. The two streams are separate function-local statics, so drawing from one leaves the
 * other's sequence alone, and seedRandom() restarts both.
 */
#include "engine/core/Random.h"

#include <bit>

namespace tussle {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005;
constexpr std::uint64_t kIncrement = 1442695040888963407;
constexpr std::uint32_t kLargest24Bits = (1 << 24) - 1;

}  // namespace

Random::Random(std::uint64_t seed) : state_(seed + kIncrement) {
  next();
}

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Random::range(float min, float max) {
  const double t = static_cast<double>(next() >> 8) / kLargest24Bits;
  return static_cast<float>(min * (1 - t) + max * t);
}

int Random::below(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  // The high half of draw times count is the offset: for min 2 and end 5, a draw of 2^31 gives
  // 1.5, cut to 1, so 3.
  return static_cast<int>(min + static_cast<std::int64_t>(next() * count >> 32));
}

Vec3 Random::insideUnitSphere() {
  while (true) {
    const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
    if (lengthSquared(point) <= 1) return point;
  }
}

Vec3 Random::direction() {
  // Bands of equal height on a sphere have equal area, so an even y favours no direction.
  const float y = range(-1, 1);
  const float turn = range(0, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::sin(turn), y, radius * std::cos(turn)};
}

Random& gameRandom() {
  static Random random;
  return random;
}

Random& effectsRandom() {
  static Random random;
  return random;
}

void seedRandom(std::uint64_t seed) {
  gameRandom() = Random(seed);
  effectsRandom() = Random(~seed);
}

}  // namespace tussle
