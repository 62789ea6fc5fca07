#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/navigation/TileBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tussle {

/// The tiled mesh of one agent size.
class NavMesh {
public:
  struct Path {
    std::vector<Vec3> corners;
    bool arrives = true;
  };

  explicit NavMesh(const AgentShape& agent);
  ~NavMesh();

  /// The tiles there that were never built, or whose geometry has changed since.
  std::vector<TileKey> staleTiles(const GroundRect& area) const;
  void markStale(const GroundRect& area);
  void buildTile(TileKey tile, const NavGeometry& geometry);

  /// Over the tiles built so far.
  Path findPath(const Vec3& from, const Vec3& to) const;

private:
  AgentShape agent_;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  std::set<TileKey> freshTiles_;
};

}  // namespace tussle
