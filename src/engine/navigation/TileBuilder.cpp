/*
 * Turns the triangles and boxes around one tile into a block of Detour tile data. The stages
 * depend on their order, as each fills the Recast structure that the next one reads: voxels, open
 * floor, outlines, polygons with finer heights, and then the packed block. The first stage that
 * fails or finds nothing ends the build with an empty span. The Recast structures are freed with
 * the builder, while the packed block passes to the caller.
 */
#include "engine/navigation/TileBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

namespace tussle {
namespace {

constexpr float kCellHeight = 0.2f;
/// The cosine of the steepest walkable slope, 46 degrees.
constexpr float kSteepestSlope = 0.69f;
constexpr float kLargestOutlineError = 1.3f;
// In cells, so the area depends on the agent: 0.5 square metres with cells of 0.25 m, 2 with cells
// of 0.5 m.
constexpr int kSmallestRegion = 8;
constexpr int kCornersPerPolygon = 6;
constexpr float kDetailSpacing = 4;
constexpr float kLargestDetailError = 1;

// Recast's structures must go back through its own free functions, hence the deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages for one tile: triangles to voxels, to open floor, to polygons.
class TileBuilder {
public:
  // The area reaches past the tile by the border, so that walls just outside still keep the
  // agent's radius clear inside.
  TileBuilder(TileKey tile, const AgentShape& agent)
      : tile_(tile), agent_(agent), area_(GroundRect::of(tile).grown(agent.tileBorder())) {}

  std::span<unsigned char> build(const NavGeometry& geometry) {
    const bool built = voxelize(geometry.trianglesIn(area_)) && findFloor(geometry.boxesIn(area_)) && makePolygons();
    return built ? pack() : std::span<unsigned char>();
  }

private:
  int cells(float metres) const { return roundToInt(metres / agent_.cellSize); }
  static int layers(float metres) { return roundToInt(metres / kCellHeight); }

  bool voxelize(const std::vector<Vec3>& corners) {
    if (corners.empty()) return false;
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](const Vec3& corner) { return corner.y; });
    // Triangles may reach beyond the area in x and z; Recast clips them to these bounds.
    const Vec3 min(area_.min.x, lowest.y - 1, area_.min.y);
    const Vec3 max(area_.max.x, highest.y + agent_.height, area_.max.y);
    // The area is square, so one count serves both ways: 24 m and two borders of 1.25 m make 106
    // cells of 0.25 m.
    const int side = cells(max.x - min.x);

    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 normal = normalized(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
      // The absolute value accepts either winding. A slope of 45 degrees has a normal.y of 0.707
      // and passes; one of 47 has 0.682 and does not.
      areas.push_back(std::abs(normal.y) >= kSteepestSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    return rcCreateHeightfield(&context_, *voxels_, side, side, &min.x, &max.x, agent_.cellSize, kCellHeight) &&
           rcRasterizeTriangles(&context_, &corners[0].x, areas.data(), static_cast<int>(areas.size()), *voxels_,
                                layers(agent_.climb));
  }

  bool findFloor(const std::vector<NavGeometry::Box>& boxes) {
    const int height = layers(agent_.height);
    const int climb = layers(agent_.climb);
    // This filter makes low steps walkable, while the next two only take floor away. Run after
    // them, it could bring back floor that they had ruled out.
    rcFilterLowHangingWalkableObstacles(&context_, climb, *voxels_);
    rcFilterLedgeSpans(&context_, height, climb, *voxels_);
    rcFilterWalkableLowHeightSpans(&context_, height, *voxels_);
    if (!rcBuildCompactHeightfield(&context_, height, climb, *voxels_, *floor_)) return false;
    // Comes before the erosion, so that the agent's radius is kept clear of the filled boxes too.
    for (const NavGeometry::Box& box : boxes) fillIn(box);
    return rcErodeWalkableArea(&context_, cells(agent_.radius), *floor_);
  }

  /// Voxels show only a box's skin: without this, the inside of a big one would pass for a room.
  void fillIn(const NavGeometry::Box& box) {
    // Corner 5 comes before 4 to go round the base; in numerical order the outline would cross
    // itself.
    const Vec3 base[] = {box[0], box[1], box[5], box[4]};
    const float bottom = std::min({box[0].y, box[1].y, box[4].y, box[5].y});
    const float top = std::min({box[2].y, box[3].y, box[6].y, box[7].y});
    // An upright box lower than the agent has too little headroom inside to pass for floor.
    if (top - bottom < agent_.height) return;
    // Stopping a climb below the top leaves the roof walkable: for a climb of 0.6 m, a box from 0
    // to 3 m is cleared from -0.2 to 2.4 m.
    rcMarkConvexPolyArea(&context_, &base[0].x, 4, bottom - kCellHeight, top - agent_.climb, RC_NULL_AREA, *floor_);
  }

  bool makePolygons() {
    // This must be the border that widened area_, so that regions end at the tile's true edge. A
    // tile without floor yields no outlines and stops here.
    return rcBuildLayerRegions(&context_, *floor_, cells(agent_.tileBorder()), kSmallestRegion) &&
           rcBuildContours(&context_, *floor_, kLargestOutlineError, 0, *outlines_) && outlines_->nconts > 0 &&
           rcBuildPolyMesh(&context_, *outlines_, kCornersPerPolygon, *polygons_) &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kDetailSpacing, kLargestDetailError, *detail_);
  }

  std::span<unsigned char> pack() {
    // Detour's default filter passes only polygons that have some flag.
    std::fill_n(polygons_->flags, polygons_->npolys, 1);
    // Members not named are zero, which means no off-mesh links and layer 0, the layer that
    // NavMesh::buildTile() looks up.
    dtNavMeshCreateParams tile{
        .verts = polygons_->verts,
        .vertCount = polygons_->nverts,
        .polys = polygons_->polys,
        .polyFlags = polygons_->flags,
        .polyAreas = polygons_->areas,
        .polyCount = polygons_->npolys,
        .nvp = polygons_->nvp,
        .detailMeshes = detail_->meshes,
        .detailVerts = detail_->verts,
        .detailVertsCount = detail_->nverts,
        .detailTris = detail_->tris,
        .detailTriCount = detail_->ntris,
        .tileX = tile_.first,
        .tileY = tile_.second,
        .walkableHeight = agent_.height,
        .walkableRadius = agent_.radius,
        .walkableClimb = agent_.climb,
        .cs = agent_.cellSize,
        .ch = kCellHeight,
    };
    // Recast took the border off these bounds when it made the outlines, so they are the tile's
    // own.
    rcVcopy(tile.bmin, polygons_->bmin);
    rcVcopy(tile.bmax, polygons_->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    return {data, static_cast<std::size_t>(size)};
  }

  TileKey tile_;
  AgentShape agent_;
  GroundRect area_;
  // False turns off Recast's logging and timers.
  rcContext context_{false};
  Owned<rcHeightfield> voxels_{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> floor_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcContourSet> outlines_{rcAllocContourSet(), rcFreeContourSet};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::span<unsigned char> buildTileData(TileKey tile, const NavGeometry& geometry, const AgentShape& agent) {
  return TileBuilder(tile, agent).build(geometry);
}

}  // namespace tussle
