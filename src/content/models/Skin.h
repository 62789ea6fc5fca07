#pragma once

#include <array>
#include <span>

namespace tussle {

/// The bones that move a vertex, strongest first. The weights add up to 1.
struct Skin {
  static constexpr std::size_t kBones = 3;

  std::array<int, kBones> bones{};
  std::array<float, kBones> weights{1};

  struct Share {
    int bone = 0;
    float weight = 0;
  };

  static Skin rigid(int bone) { return {{bone, bone, bone}}; }
  /// The strongest of `shares`, which may name a bone twice.
  static Skin blend(std::span<const Share> shares);
  /// A bone's weight falls off exponentially, over `softness`, with how much further away it is than the nearest.
  static Skin byDistance(std::span<const float> boneDistances, float softness);
};

}  // namespace tussle
