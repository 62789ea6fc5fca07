#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

/// A joint of a model in the bind pose, where every bone's axes are the model's: x right, y up, z forward.
struct Bone {
  static constexpr int kNone = -1;

  std::string name;
  int parent = kNone;
  /// The same bone on the other side, or the bone itself.
  int twin = kNone;
  /// Metres, in model space.
  Vec3 position{0};
  /// A model of its own that belongs here and can be dropped or thrown ("gear/scutum"), or empty. It is no part of
  /// the holder's mesh: its origin goes at `position`, turned by `mount`.
  std::string holds;
  Quat mount{1, 0, 0, 0};
  /// Points on the outside of the volumes, tubes and plates that the bone carries, in model space, to fit colliders to.
  std::vector<Vec3> outline;
};

/// Parents come before their children. A vertex's bone numbers index this list.
struct Skeleton {
  std::vector<Bone> bones;
  /// What the coordinates written in the model's file were multiplied by.
  Vec3 scale{1};

  std::optional<int> find(std::string_view name) const;
  const Bone& operator[](int index) const { return bones[index]; }
  Bone& operator[](int index) { return bones[index]; }
};

}  // namespace tussle
