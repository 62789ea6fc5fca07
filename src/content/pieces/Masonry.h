#pragma once

#include <optional>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace tussle {

/// How a shape is dressed: as bricks, planks, tiles or one plain piece.
struct Dressing {
  /// Each brick or plank takes a colour between these.
  Color dark;
  Color light;
  /// The size of a brick. Along an axis that is 0 the shape is not divided.
  Vec3 cell{0};
  /// Every second course is shifted by half a brick.
  bool staggered = false;
  float bevel = 0.04f;
  /// Of the two straps that hold planks together.
  std::optional<Color> straps;
  /// Gloss, metal, glow and team.
  Vertex finish;
};

/// A box or a drum, which may narrow towards its top.
struct Prism {
  /// The middle of its base.
  Pose base;
  Vec3 size{1};
  /// Of a drum; 0 for a box.
  int sides = 0;
  /// The top's width and depth, as shares of the base's.
  Vec2 top{1};
  /// How far the top is shifted along z, in metres.
  float lean = 0;
  Dressing dressing;
  bool seen = true;
  bool collides = true;

  bool isPlainBox() const { return sides == 0 && top == Vec2(1) && lean == 0; }
  /// From the upright shape about the origin to its place.
  Vec3 place(const Vec3& upright) const;
  std::vector<Vec3> corners() const;
};

/// Adds the solid's look at a level of detail, 0 to 2. The same `seed` picks the same colours.
void dress(MeshBuilder& builder, const Prism& prism, int level, int seed);

}  // namespace tussle
