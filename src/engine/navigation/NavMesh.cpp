/*
 * Answers path queries over a Detour mesh whose tiles are built and replaced one at a time.
 * freshTiles_ records which tiles match the geometry: a change takes tiles out, a build puts them
 * back, and until then queries still run over the old polygons. A query snaps both ends to the
 * mesh, tries the straight line, and otherwise finds a corridor of polygons and pulls it tight
 * into corners.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <cfloat>

namespace tussle {
namespace {

/// Together they fill the 22 bits that a polygon's reference has for them.
constexpr int kMostTiles = 1 << 12;
constexpr int kMostPolygonsPerTile = 1 << 10;
constexpr int kSearchNodes = 2048;
constexpr int kLongestCorridor = 512;
constexpr int kMostCorners = 32;
/// How far from a point to look for walkable ground: targets are points on bodies, well above it.
constexpr Vec3 kSnapReach{5, 10, 5};

// The polygon stays 0, Detour's null reference, when no ground is within reach.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point{0};
};

Spot nearestSpot(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vec3& point) {
  Spot spot;
  query.findNearestPoly(&point.x, &kSnapReach.x, &filter, &spot.polygon, &spot.point.x);
  return spot;
}

bool inPlainSight(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Spot& from, const Spot& to) {
  dtPolyRef crossed[kLongestCorridor];
  int count = 0;
  float reached = 0;
  Vec3 wallNormal;
  // Detour sets reached to FLT_MAX when the ray gets to its end without meeting a wall.
  query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &reached, &wallNormal.x, crossed, &count,
                kLongestCorridor);
  // The last test tells a floor from the one above it.
  return reached == FLT_MAX && count > 0 && crossed[count - 1] == to.polygon;
}

}  // namespace

NavMesh::NavMesh(const AgentShape& agent)
    : agent_(agent), mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  // The origin stays at zero, so Detour's grid agrees with TileKey: column 1 starts at x = 24.
  const dtNavMeshParams layout{
      .tileWidth = kTileSize, .tileHeight = kTileSize, .maxTiles = kMostTiles, .maxPolys = kMostPolygonsPerTile};
  if (dtStatusFailed(mesh_->init(&layout)) || dtStatusFailed(query_->init(mesh_.get(), kSearchNodes)))
    throw std::bad_alloc();
}

NavMesh::~NavMesh() = default;

std::vector<TileKey> NavMesh::staleTiles(const GroundRect& area) const {
  std::vector<TileKey> tiles = area.tiles();
  std::erase_if(tiles, [this](TileKey tile) { return freshTiles_.contains(tile); });
  return tiles;
}

void NavMesh::markStale(const GroundRect& area) {
  // Geometry shapes tiles a border's width away. With a border of 1.25 m, a box whose edge is at x
  // = 25 also makes column 0 stale, as 23.75 lies in it.
  for (const TileKey& tile : area.grown(agent_.tileBorder()).tiles()) freshTiles_.erase(tile);
}

void NavMesh::buildTile(TileKey tile, const NavGeometry& geometry) {
  // Counts as fresh even if nothing walkable comes of it; otherwise every query there would build
  // the empty tile again.
  freshTiles_.insert(tile);
  // The old tile must go first, because addTile() refuses an occupied place.
  mesh_->removeTile(mesh_->getTileRefAt(tile.first, tile.second, 0), nullptr, nullptr);
  const std::span<unsigned char> data = buildTileData(tile, geometry, agent_);
  if (data.empty()) return;
  // On success the flag hands the block to the mesh, which frees it with the tile; on failure it
  // is still ours to free.
  const dtStatus added = mesh_->addTile(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr);
  if (dtStatusFailed(added)) dtFree(data.data());
}

NavMesh::Path NavMesh::findPath(const Vec3& from, const Vec3& to) const {
  const dtQueryFilter filter;
  const Spot start = nearestSpot(*query_, filter, from);
  const Spot end = nearestSpot(*query_, filter, to);
  // A lone corner with arrives left true: Navigation::findPath() adds the destination to it, which
  // makes the straight line.
  if (!start.polygon || !end.polygon) return {{from}};
  if (inPlainSight(*query_, filter, start, end)) return {{start.point, end.point}};

  dtPolyRef corridor[kLongestCorridor];
  int length = 0;
  query_->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor, &length,
                   kLongestCorridor);
  if (length == 0) return {{from}};

  std::vector<Vec3> corners(kMostCorners);
  int count = 0;
  query_->findStraightPath(&start.point.x, &end.point.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                           kMostCorners);
  corners.resize(count);
  // When the goal is out of reach, Detour's corridor leads to the nearest polygon it found, so the
  // last one tells whether the path arrives.
  return {std::move(corners), corridor[length - 1] == end.polygon};
}

}  // namespace tussle
