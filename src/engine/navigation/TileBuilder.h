#pragma once

#include <span>

#include "engine/navigation/NavGeometry.h"

namespace tussle {

/// In metres.
struct AgentShape {
  float radius;
  float height;
  float climb;
  /// Must divide `kTileSize`.
  float cellSize;

  /// How far outside a tile something can lie and still shape it.
  float tileBorder() const { return radius + 3 * cellSize; }
};

/// A tile in Detour's form, from Detour's allocator; empty where nothing is walkable.
std::span<unsigned char> buildTileData(TileKey tile, const NavGeometry& geometry, const AgentShape& agent);

}  // namespace tussle
