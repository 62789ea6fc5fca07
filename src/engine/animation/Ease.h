#pragma once

namespace tussle {

/// How a value travels to a key from the key before it.
enum class Ease {
  Linear,
  /// Slow at both ends.
  Smooth,
  /// Gathers speed and arrives at its fastest, as a blow does.
  In,
  /// Leaves at its fastest and settles.
  Out,
  /// Stays where it was and jumps on arrival.
  Hold,
};

/// The share of the way done after the share `t` of the time, both in 0..1.
constexpr float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Hold: return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace tussle
