/*
 * Builds the three kinds of collision geometry from raw points, indices or heights, and answers
 * height queries on the grid. Each constructor rejects bad input by throwing, then derives what
 * contact tests need. The hull joins the builder's faces into flat polygons, the mesh marks its
 * sharp edges and fills a search tree, and the height field works out its bounds. The grid queries
 * then rest on those bounds and the spacing, and cellAt keeps their cell indices in range.
 */
#include "engine/physics/CollisionGeometry.h"

#include <LinearMath/btConvexHullComputer.h>

#include <map>
#include <stdexcept>

#include "engine/physics/geometry/MeshIndex.h"

namespace tussle {
namespace {

// About 0.8 degrees: normals closer than this count as one face.
constexpr float kSameFaceCosine = 0.9999f;
constexpr float kSharpEdgeCosine = 0.94f;  // 20 degrees
// The length of a cross product is twice the triangle's area, so this drops triangles under 5e-9
// m².
constexpr float kLeastDoubleArea = 1e-8f;  // m²
constexpr float kFieldDepth = 20;          // m below its lowest point that a height field still lifts things from

void require(bool condition, const char* complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

// An empty span passes, so callers must check the count themselves.
bool allFinite(std::span<const Vec3> points) {
  return std::ranges::all_of(points, [](Vec3 point) { return isFinite(point); });
}

/// The hull builder rounds its input, which breaks flat faces into slivers. This takes all points in one plane.
ConvexHull::Face faceAlong(Vec3 normal, const std::vector<Vec3>& points, float tolerance) {
  float top = -std::numeric_limits<float>::max();
  for (const Vec3& point : points) top = std::max(top, dot(point, normal));
  ConvexHull::Face face{normal, {}};
  Vec3 middle(0);
  for (const Vec3& point : points) {
    // Corners keep their own positions and aren't projected onto the plane, so they may lie up to
    // the tolerance below it.
    if (dot(point, normal) < top - tolerance) continue;
    face.corners.push_back(point);
    middle += point;
  }
  // There is at least one corner to divide by, since the topmost point passes the test above.
  middle /= static_cast<float>(face.corners.size());
  const Vec3 u = face.corners.front() - middle;
  // With v = normal x u, growing angles run counter-clockwise as seen from outside, which is the
  // order the sort gives the corners.
  const Vec3 v = cross(normal, u);
  std::ranges::sort(face.corners, {}, [&](Vec3 p) { return std::atan2(dot(p - middle, v), dot(p - middle, u)); });
  return face;
}

// Two neighbours with the same winding run along their common edge in opposite directions, so the
// second pass looks up each edge reversed. Corners must match exactly to be found. An edge without
// a neighbour keeps its initial mark.
void markSmoothEdges(std::vector<physics::MeshFace>& faces) {
  using Edge = std::array<float, 6>;
  const auto edge = [](Vec3 from, Vec3 to) { return Edge{from.x, from.y, from.z, to.x, to.y, to.z}; };
  std::map<Edge, Vec3> normalAt;
  for (const auto& face : faces) {
    for (int i = 0; i < 3; ++i)
      normalAt[edge(face.corners[i], face.corners[(i + 1) % 3])] = physics::normalOf(face.corners);
  }
  for (auto& face : faces) {
    const Vec3 normal = physics::normalOf(face.corners);
    for (int i = 0; i < 3; ++i) {
      const Vec3 from = face.corners[i];
      const Vec3 to = face.corners[(i + 1) % 3];
      const auto neighbour = normalAt.find(edge(to, from));
      if (neighbour == normalAt.end()) continue;
      // For a face with normal +z and an edge along +x, the neighbour lies towards -y. If it
      // slopes down, its normal tilts to -y and the product is positive: a ridge. If it rises, the
      // product is negative: a valley, which is never sharp.
      const bool valley = dot(cross(normal, neighbour->second), to - from) < -1e-6f;
      face.sharp[i] = !valley && dot(normal, neighbour->second) < kSharpEdgeCosine;
    }
  }
}

}  // namespace

ConvexHull::ConvexHull(std::span<const Vec3> points) {
  require(points.size() >= 4 && allFinite(points), "a convex hull needs at least four finite points");
  btConvexHullComputer builder;
  builder.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  for (int i = 0; i < builder.vertices.size(); ++i) {
    // Takes the caller's exact point instead of the builder's rounded one. The order stays that of
    // the builder's vertices, so its edges can index points_ below.
    points_.push_back(points[builder.original_vertex_index[i]]);
    bounds_.include(points_.back());
  }
  // Grows with the hull: a diagonal of 2 m gives 2 mm.
  const float tolerance = 1e-3f * length(bounds_.size());
  for (int i = 0; i < builder.faces.size(); ++i) {
    const auto* first = &builder.edges[builder.faces[i]];
    const Vec3 origin = points_[first->getSourceVertex()];
    Vec3 area(0);
    // Sums a fan of triangles around the first corner. The sum points along the face's normal and
    // is twice its area long.
    for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
      area += cross(points_[edge->getSourceVertex()] - origin, points_[edge->getTargetVertex()] - origin);
    if (length(area) < tolerance * tolerance) continue;
    const Vec3 normal = glm::normalize(area);
    // A convex solid has one face in each direction, and faceAlong has already gathered all of
    // that face's points. Further slices of it would only repeat it.
    if (std::ranges::any_of(faces_, [&](const Face& face) { return dot(face.normal, normal) > kSameFaceCosine; }))
      continue;
    if (Face face = faceAlong(normal, points_, tolerance); face.corners.size() >= 3) faces_.push_back(std::move(face));
  }
  // A tetrahedron, the simplest solid, has four faces, while points in one plane yield at most two
  // opposite ones.
  require(faces_.size() >= 4, "a convex hull's points must not lie in one plane");
}

TriangleMesh::TriangleMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices)
    : index_(std::make_unique<physics::MeshIndex>()) {
  require(allFinite(positions), "a mesh's positions must be finite");
  require(indices.size() % 3 == 0 && std::ranges::all_of(indices, [&](auto i) { return i < positions.size(); }),
          "a mesh's indices must come in threes and name its positions");
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Triangle corners{positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]};
    // A triangle without area has no usable normal, so it is dropped here, before markSmoothEdges
    // asks for one.
    if (length(cross(corners[1] - corners[0], corners[2] - corners[0])) > kLeastDoubleArea)
      index_->faces.push_back({corners});
  }
  require(!index_->faces.empty(), "a mesh needs a triangle");
  // Needs the complete list, as a face's neighbour may come later in it. No face is added
  // afterwards, so the vector stays in place while the tree is filled.
  markSmoothEdges(index_->faces);
  for (auto& face : index_->faces) {
    Bounds bounds;
    for (const Vec3& corner : face.corners) bounds.include(corner);
    index_->tree.insert(bounds, face);
    index_->tree.rebalanceALittle();
    index_->bounds.include(bounds);
  }
  index_->tree.rebuild();
}

// Defined here because the unique_ptr needs the complete MeshIndex to delete it.
TriangleMesh::~TriangleMesh() = default;

HeightField::HeightField(int columns, int rows, float spacing, std::vector<float> heights)
    : columns_(columns), rows_(rows), spacing_(spacing), heights_(std::move(heights)) {
  require(columns >= 2 && rows >= 2 && spacing > 0 && std::isfinite(spacing), "a height field needs at least one cell");
  // Checks the member, as the parameter has been moved from. The product is taken in ptrdiff_t so
  // that a large grid doesn't overflow int. It also ensures that minmax gets a range that isn't
  // empty.
  require(std::ssize(heights_) == std::ptrdiff_t{columns} * rows &&
              std::ranges::all_of(heights_, [](float height) { return std::isfinite(height); }),
          "a height field needs a finite height for every column of every row");
  const auto [lowest, highest] = std::ranges::minmax(heights_);
  // Five columns 2 m apart span 8 m, from -4 to 4.
  const glm::vec2 half = glm::vec2(columns - 1, rows - 1) * (spacing / 2);
  bounds_ = {{-half.x, lowest - kFieldDepth, -half.y}, {half.x, highest, half.y}};
}

glm::ivec2 HeightField::cellAt(float x, float z) const {
  const glm::vec2 cell = glm::vec2(x - bounds_.min.x, z - bounds_.min.z) / spacing_;
  // Clamps before the conversion to int, which then rounds down. With five columns 2 m apart, x =
  // 0.5 gives 2.25 and so column 2, while the rim at x = 4 gives 4 and is held to 3, the last
  // cell.
  return glm::clamp(cell, glm::vec2(0), glm::vec2(columns_ - 2, rows_ - 2));
}

Vec3 HeightField::vertex(int column, int row) const {
  // Heights lie row by row: with five columns, column 1 of row 2 is entry 11. The indices aren't
  // checked.
  return {bounds_.min.x + static_cast<float>(column) * spacing_, heights_[row * columns_ + column],
          bounds_.min.z + static_cast<float>(row) * spacing_};
}

[[gnu::flatten]] HeightField::Surface HeightField::surfaceAt(float x, float z) const {
  const glm::ivec2 cell = cellAt(x, z);
  const Vec3 first = vertex(cell.x, cell.y);
  // Holds places beyond the rim to the edge of the nearest cell.
  const float dx = std::clamp(x - first.x, 0.0f, spacing_);
  const float dz = std::clamp(z - first.z, 0.0f, spacing_);
  const float last = vertex(cell.x + 1, cell.y + 1).y;
  // The cell's diagonal runs where dx equals dz, and the third corner depends on the side of it.
  // With a 1 m cell, heights 0 at first, 1 at side and 3 at last, the point dx = 0.5, dz = 0.25
  // has slopes 1 and 2, and so height 0 + 0.5 + 0.5 = 1.
  const float side = dx > dz ? vertex(cell.x + 1, cell.y).y : vertex(cell.x, cell.y + 1).y;
  const float slopeX = (dx > dz ? side - first.y : last - side) / spacing_;
  const float slopeZ = (dx > dz ? last - side : side - first.y) / spacing_;
  return {first.y + slopeX * dx + slopeZ * dz, glm::normalize(Vec3(-slopeX, 1, -slopeZ))};
}

// Flat triangles peak at their corners, so the highest vertex of the touched cells bounds the
// surface. The + 1 adds the far corners of the last cell and stays inside the grid, as cellAt
// stops one short of the last vertex.
float HeightField::highestUnder(const Bounds& area) const {
  const glm::ivec2 first = cellAt(area.min.x, area.min.z);
  const glm::ivec2 last = cellAt(area.max.x, area.max.z) + 1;
  float highest = bounds_.min.y;
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column)
      highest = std::max(highest, heights_[row * columns_ + column]);
  }
  return highest;
}

std::array<Triangle, 2> HeightField::cellTriangles(int column, int row) const {
  const Vec3 first = vertex(column, row);
  const Vec3 last = vertex(column + 1, row + 1);
  // Split along the same diagonal as in surfaceAt, and wound so that both triangles face up.
  return {Triangle{first, vertex(column, row + 1), last}, Triangle{first, last, vertex(column + 1, row)}};
}

std::vector<Triangle> HeightField::triangles() const {
  std::vector<Triangle> all;
  for (int row = 0; row + 1 < rows_; ++row) {
    for (int column = 0; column + 1 < columns_; ++column) {
      for (const Triangle& triangle : cellTriangles(column, row)) all.push_back(triangle);
    }
  }
  return all;
}

}  // namespace tussle
