/*
 * Turns a shell's distance field into a dense triangle mesh. It samples the field on a grid, puts
 * one point in each near cell that the surface crosses, and joins the points round each crossed
 * edge with two triangles. The steps must keep that order, because a cell reads samples of the
 * next block and a quad reads the points of neighbouring cells. The mesh is moved out at the end,
 * so a tracer serves for one trace.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/models/shells/DenseMesh.h"
#include "content/models/shells/Shell.h"

namespace tussle {
namespace {

using Cell = glm::ivec3;

/// The field is sampled in blocks of this many cells a side, and only where the surface is near.
constexpr int kBlock = 4;
constexpr float kNearCells = 6;
/// In a symmetric shell, the column of cells that the mirror plane runs through.
constexpr int kMirrorColumn = 1;
constexpr int kNoPoint = -1;

Cell cornerOffset(int corner) {
  return {corner & 1, corner >> 1 & 1, corner >> 2};
}

class SurfaceTracer {
public:
  explicit SurfaceTracer(const Shell& shell) : shell_(shell) {
    auto [low, high] = shell.sampledBox();
    origin_ = low;
    // Always adds a block after the whole ones, so samples reach beyond the box: 10 cells give 12
    // samples along an axis, and so do 8.
    counts_ = (Cell(glm::ceil((high - low) / shell.cell)) / kBlock + 1) * kBlock;
    samples_.resize(indexOf({0, 0, counts_.z}));
    pointOfCell_.assign(samples_.size(), kNoPoint);
  }

  DenseMesh trace() {
    for (int z = 0; z < counts_.z; z += kBlock) {
      for (int y = 0; y < counts_.y; y += kBlock) {
        for (int x = 0; x < counts_.x; x += kBlock) sampleBlock({x, y, z});
      }
    }
    std::erase_if(nearCells_, [this](Cell cell) { return !placePoint(cell); });
    for (const Cell& cell : nearCells_) {
      for (int axis = 0; axis < 3; ++axis) joinRoundEdge(cell, axis);
    }
    return std::move(mesh_);
  }

private:
  std::size_t indexOf(Cell cell) const {
    const glm::u64vec3 at(cell);
    const glm::u64vec3 counts(counts_);
    return (at.z * counts.y + at.y) * counts.x + at.x;
  }
  Vec3 positionOf(Vec3 cell) const { return origin_ + cell * shell_.cell; }
  float sample(Cell cell) const { return samples_[indexOf(cell)]; }

  void sampleBlock(Cell first) {
    const float atCentre = shell_.distance(positionOf(Vec3(first) + (kBlock - 1) / 2.f));
    // The furthest sample of a block lies 1.5 * sqrt(3), about 2.6 cells, from the point measured
    // here. A block that is 6 cells or more from the surface can therefore take this one value
    // throughout, as only its sign will count.
    const bool near = std::abs(atCentre) < kNearCells * shell_.cell;
    for (int index = 0; index < kBlock * kBlock * kBlock; ++index) {
      const Cell cell = first + Cell(index % kBlock, index / kBlock % kBlock, index / (kBlock * kBlock));
      samples_[indexOf(cell)] = near ? shell_.distance(positionOf(cell)) : atCentre;
      if (near && cell.x >= kMirrorColumn && glm::all(glm::lessThan(cell, counts_ - 1))) nearCells_.push_back(cell);
    }
  }

  /// The mean of the places where the surface crosses the cell's edges, in cells.
  std::optional<Vec3> meanCrossing(Cell cell) const {
    std::array<float, 8> values{};
    for (std::size_t corner = 0; corner < values.size(); ++corner) {
      values[corner] = sample(cell + cornerOffset(static_cast<int>(corner)));
    }
    Vec4 sum(0);
    for (int corner = 0; corner < 8; ++corner) {
      for (const int step : {1, 2, 4}) {
        const float from = values[corner];
        const float to = values[corner | step];
        // Where the corner already has the bit of `step`, both ends are the same corner and are
        // skipped here, so each of the 12 edges counts once. Values of -1 and 3 put the crossing a
        // quarter of the way along.
        if ((from < 0) == (to < 0)) continue;
        sum += Vec4(glm::mix(Vec3(cornerOffset(corner)), Vec3(cornerOffset(corner | step)), from / (from - to)), 1);
      }
    }
    if (sum.w == 0) return std::nullopt;
    return Vec3(cell) + Vec3(sum) / sum.w;
  }

  bool placePoint(Cell cell) {
    const auto crossing = meanCrossing(cell);
    if (!crossing) return false;
    const float maxStep = 0.4f * shell_.cell;
    Vec3 point = positionOf(*crossing);
    point -= shell_.normal(point, maxStep / 2) * std::clamp(shell_.distance(point), -maxStep, maxStep);
    // Pins the mirror column to the plane and keeps other points at least 0.1 cell from it, so the
    // two halves meet along x = 0.
    if (shell_.symmetric) point.x = cell.x == kMirrorColumn ? 0 : std::max(point.x, maxStep / 4);
    pointOfCell_[indexOf(cell)] = static_cast<int>(mesh_.points.size());
    mesh_.points.push_back(point);
    return true;
  }

  /// Where the surface crosses the edge from `cell` along `axis`, joins the points of the four cells round it.
  void joinRoundEdge(Cell cell, int axis) {
    const Cell u = cornerOffset(1 << (axis + 1) % 3);
    const Cell v = cornerOffset(1 << (axis + 2) % 3);
    const bool inside = sample(cell) < 0;
    if (inside == (sample(cell + cornerOffset(1 << axis)) < 0)) return;
    // Round an edge along x in the mirror column of a symmetric shell, all four points lie at x =
    // 0, and the quad would be a wall inside the body.
    if (glm::any(glm::lessThan(cell - u - v, Cell(0))) || (axis == 0 && cell.x == kMirrorColumn)) return;
    glm::ivec4 quad(pointOfCell_[indexOf(cell)], pointOfCell_[indexOf(cell - u)], pointOfCell_[indexOf(cell - u - v)],
                    pointOfCell_[indexOf(cell - v)]);
    if (glm::any(glm::equal(quad, glm::ivec4(kNoPoint)))) return;
    // `u`, `v` and `axis` form a right-handed set, so the quad runs anticlockwise seen from the
    // far end of the edge. That faces outwards if `cell` is inside; otherwise the order is turned
    // round.
    if (!inside) std::swap(quad.y, quad.w);
    const glm::uvec4 corners(quad);
    mesh_.triangles.push_back({{corners.x, corners.y, corners.z}, shell_.colour});
    mesh_.triangles.push_back({{corners.x, corners.z, corners.w}, shell_.colour});
  }

  const Shell& shell_;
  Vec3 origin_{0};
  Cell counts_{0};
  std::vector<float> samples_;
  std::vector<int> pointOfCell_;
  std::vector<Cell> nearCells_;
  DenseMesh mesh_;
};

}  // namespace

DenseMesh traceSurface(const Shell& shell) {
  return SurfaceTracer(shell).trace();
}

}  // namespace tussle
