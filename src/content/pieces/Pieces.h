#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

// The rigid things that the world is furnished with, from assets/pieces: building blocks, trees, rocks, ruins.
// "stone/wall" is the piece `wall` of stone.txt. A bad or missing one throws ContentError.

namespace tussle {

class ConvexHull;
class Object;

/// Its origin is the middle of its base.
struct Piece {
  struct Box {
    Pose center;
    Vec3 size;
  };
  struct Flame {
    Vec3 position;
    float size;
  };

  ModelPtr model;
  std::vector<Box> boxes;
  std::vector<std::shared_ptr<const ConvexHull>> hulls;
  std::vector<Flame> flames;
  /// Round the colliders, and the volume that they fill, in m³.
  Bounds bounds;
  float volume = 0;

  bool isSolid() const { return !bounds.empty(); }
  void addColliders(Object& object) const;
  /// Children that burn, and light their surroundings after dark.
  void addFlames(Object& object) const;
};

/// Made once and kept.
const Piece& piece(std::string_view name);
std::vector<std::string> pieceNames();

}  // namespace tussle
