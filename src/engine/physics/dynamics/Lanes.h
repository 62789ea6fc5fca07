#pragma once

#include "engine/core/Bounds.h"

// The solver's vectors: three floats in one processor register, on any processor the compiler knows.

namespace tussle::physics {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes lanes(Vec3 v) {
  return Lanes{v.x, v.y, v.z, 0};
}
inline Vec3 vec3(Lanes v) {
  return {v[0], v[1], v[2]};
}

inline float dot(Lanes a, Lanes b) {
  const Lanes product = a * b;
  return product[0] + product[1] + product[2];
}

inline Lanes cross(Lanes a, Lanes b) {
  const auto rolled = [](Lanes v) -> Lanes { return __builtin_shufflevector(v, v, 1, 2, 0, 3); };
  return rolled(a * rolled(b) - rolled(a) * b);
}

/// Bounds for the pair search, which tests some hundred thousand of them in a step.
struct LaneBounds {
  Lanes min{}, max{};

  LaneBounds() = default;
  LaneBounds(const Bounds& bounds) : min(lanes(bounds.min)), max(lanes(bounds.max)) {}

  Bounds plain() const { return {vec3(min), vec3(max)}; }
  bool overlaps(const LaneBounds& other) const {
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const auto apart = reinterpret_cast<Halves>((min > other.max) | (other.min > max));
    return (apart[0] | apart[1]) == 0;
  }
};

/// A 3x3 matrix by its columns.
struct LaneMatrix {
  Lanes x, y, z;

  static LaneMatrix diagonal(float d) { return {Lanes{d, 0, 0, 0}, Lanes{0, d, 0, 0}, Lanes{0, 0, d, 0}}; }
  static LaneMatrix of(const Mat3& m) { return {lanes(m[0]), lanes(m[1]), lanes(m[2])}; }
  /// The matrix that does cross(r, v) to v.
  static LaneMatrix crossing(Lanes r) {
    return {Lanes{0, r[2], -r[1], 0}, Lanes{-r[2], 0, r[0], 0}, Lanes{r[1], -r[0], 0, 0}};
  }

  Lanes operator*(Lanes v) const { return x * v[0] + y * v[1] + z * v[2]; }
  LaneMatrix operator*(const LaneMatrix& m) const { return {*this * m.x, *this * m.y, *this * m.z}; }
  LaneMatrix operator+(const LaneMatrix& m) const { return {x + m.x, y + m.y, z + m.z}; }
  LaneMatrix operator-(const LaneMatrix& m) const { return {x - m.x, y - m.y, z - m.z}; }

  LaneMatrix transposed() const {
    return {Lanes{x[0], y[0], z[0], 0}, Lanes{x[1], y[1], z[1], 0}, Lanes{x[2], y[2], z[2], 0}};
  }

  /// For symmetric matrices only.
  LaneMatrix inverted() const {
    const Lanes first = cross(y, z);
    const float scale = 1 / dot(first, x);
    return {first * scale, cross(z, x) * scale, cross(x, y) * scale};
  }
};

}  // namespace tussle::physics
