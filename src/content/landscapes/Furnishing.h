#pragma once

#include "content/landscapes/Ground.h"

namespace tussle {

/// A piece where it stands in a landscape.
struct Furnishing {
  const Piece* piece;
  Pose pose;
  Vec3 scale;
  Color tint;
};

/// What the recipe places and strews; the same every time.
std::vector<Furnishing> furnish(const LandscapeRecipe& recipe, const Ground& ground);
/// Grass and flowers on the field, in patches that are drawn only from near by.
std::vector<Scenery::Prop> sowGrass(const LandscapeRecipe& recipe, const Ground& ground);

}  // namespace tussle
