/*
 * Builds the land as one mesh and hands out parts of it. A regular grid comes first and also
 * becomes the height field for collisions; rings of triangles then reach from its border to the
 * horizon, and normals and colours follow once all triangles exist. Tiles and water are copies of
 * chosen triangles, so shading has to be done before the tiles are made. The recipe is kept by
 * reference and must outlive the ground.
 */
#include "content/landscapes/Ground.h"

#include <map>
#include <unordered_map>

#include "content/models/Noise.h"

namespace tussle {
namespace {

constexpr int kCells = static_cast<int>(2 * Ground::kReach / Ground::kSpacing);
// 80 cells of 2.5 m need 81 points to a line. The point at a row and column is vertex `row * kLine
// + column`.
constexpr int kLine = kCells + 1;

/// Each ring is this much wider than the one inside it, out to where the fog has all but hidden the land.
constexpr float kRingGrowth = 1.065f;
constexpr float kLastDetailedRing = 520;
constexpr float kHorizon = 1400;
// A multiple of four, so that every 28th point falls on a corner of the square.
constexpr int kRingPoints = 112;
/// The rings turn from a square into a circle over this many metres.
constexpr float kRounding = 160;

constexpr float kTileSize = 50;
constexpr int kOuterTiles = 10;
/// Level ground is nearly smooth and steep ground all facets, 0 to 127.
constexpr float kLevelFacet = 60;
/// A tile casts shadows when some of it is steeper than this (the height of its normal).
constexpr float kShadowingSlope = 0.75f;
constexpr float kShadeUnderThings = 0.3f;
/// Where water is this share of its full depth, the bed can no longer be seen.
constexpr float kOpaqueDepth = 0.6f;

/// Clockwise from above, round the square from -1 to 1, from its (-x, -z) corner. `share` runs from 0 to 1.
Vec2 onSquare(float share) {
  // For example, a share of 0.375 is side 1 at its middle, which is (0, 1).
  const int side = static_cast<int>(share * 4) % 4;
  const float along = glm::fract(share * 4) * 2 - 1;
  return std::array<Vec2, 4>{{{-1, along}, {along, 1}, {1, -along}, {-along, -1}}}[side];
}

Vec2 placeOf(const Vec3& point) {
  return {point.x, point.z};
}

float crossOf(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

/// A mesh of some triangles of another.
class Excerpt {
public:
  void add(const Mesh& whole, std::size_t firstIndex) {
    for (const std::uint32_t index : std::span(whole.indices).subspan(firstIndex, 3)) {
      // The size is taken before the vertex is added, so it is the index that the copy will get.
      // Corners shared by triangles are copied once, which holds only while all triangles come
      // from the same mesh.
      const auto [entry, isNew] = copies_.try_emplace(index, mesh.vertices.size());
      if (isNew) mesh.vertices.push_back(whole.vertices[index]);
      mesh.indices.push_back(entry->second);
    }
  }

  Mesh mesh;

private:
  std::unordered_map<std::uint32_t, std::uint32_t> copies_;
};

}  // namespace

Ground::Ground(const LandscapeRecipe& recipe) : recipe_(recipe) {
  addGrid();
  // Everything before this index is solid ground. `surfaceAt` starts its search here and `tiles`
  // tells the two parts apart by it.
  firstRingIndex_ = mesh_.indices.size();
  addRings();
  finishVertices();
}

std::uint32_t Ground::addVertex(const Vec2& place) {
  mesh_.vertices.push_back({.position = {place.x, recipe_.heightAt(place), place.y}});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void Ground::addGrid() {
  std::vector<float> heights;
  for (int row = 0; row < kLine; ++row) {
    for (int column = 0; column < kLine; ++column) {
      // Column 0 lies at -100, column 40 at 0 and column 80 at 100.
      const std::uint32_t here = addVertex(Vec2(column, row) * kSpacing - kReach);
      heights.push_back(mesh_.vertices.back().position.y);
      if (row == 0 || column == 0) continue;
      const std::uint32_t behind = here - kLine;
      // Both triangles are wound so that their normals point up, which the inside test in
      // `surfaceAt` relies on.
      mesh_.indices.insert(mesh_.indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
    }
  }
  solid_ = std::make_shared<HeightField>(kLine, kLine, kSpacing, std::move(heights));
}

void Ground::addRings() {
  Loop inner;
  for (int i = 0; i < 4 * kCells; ++i) {
    // Walks the grid's border, 320 points in all, and reuses its vertices so that no gap opens
    // towards the first ring. Rounding keeps a float just under a whole number from falling to the
    // neighbouring point.
    const glm::ivec2 point = glm::round((onSquare(i / (4.f * kCells)) + 1.f) * (kCells / 2.f));
    inner.push_back(point.y * kLine + point.x);
  }
  float reach = kReach;
  for (int ring = 0; reach < kHorizon; ++ring) {
    // Past 520 m detail is given up: rings at about 514 and 548 m are followed by 821, 1232 and
    // 1400. The upper bound also ends the loop.
    reach = std::min(reach * (reach < kLastDetailedRing ? kRingGrowth : 1.5f), kHorizon);
    const float roundness = clamp01((reach - kReach) / kRounding);
    Loop outer;
    for (int i = 0; i < kRingPoints; ++i) {
      // Shaken, or the rings would show in the hills. The corners stay, so that no ring cuts the one inside.
      const float shake = i % (kRingPoints / 4) == 0 ? 0 : latticeHash(ring, i, 1) - 0.5f;
      const Vec2 square = onSquare((i + shake * 0.6f) / kRingPoints);
      const float stretch = 1 + (latticeHash(ring, i, 2) - 0.5f) * (kRingGrowth - 1) * 0.5f;
      // The outermost rings are four fifths of the way to a circle: a corner that would lie at
      // 1.41 times the reach lies at 1.08, before the stretch.
      outer.push_back(addVertex(glm::mix(square, glm::normalize(square), roundness * 0.8f) * reach * stretch));
    }
    join(inner, outer);
    inner = std::move(outer);
  }
}

void Ground::join(const Loop& inner, const Loop& outer) {
  for (std::size_t i = 0, o = 0; i < inner.size() || o < outer.size();) {
    const std::uint32_t from = inner[i % inner.size()];
    const std::uint32_t to = outer[o % outer.size()];
    // Steps along whichever loop has the nearer middle of its next edge, compared without
    // dividing. With 320 inner and 112 outer points, 1 * 112 < 1 * 320 moves the inner one first,
    // then 3 * 112 > 320 moves the outer. Neither loop runs past its end, and the remainder closes
    // the band at the start.
    const bool innerLags = (2 * i + 1) * outer.size() < (2 * o + 1) * inner.size();
    mesh_.indices.insert(mesh_.indices.end(),
                         {from, to, innerLags ? inner[++i % inner.size()] : outer[++o % outer.size()]});
  }
}

Triangle Ground::triangle(std::size_t firstIndex) const {
  const auto corner = [&](int i) { return mesh_.vertices[mesh_.indices[firstIndex + i]].position; };
  return {corner(0), corner(1), corner(2)};
}

void Ground::finishVertices() {
  std::vector<Vec3> normals(mesh_.vertices.size());
  for (std::size_t i = 0; i < mesh_.indices.size(); i += 3) {
    const auto [a, b, c] = triangle(i);
    // Each triangle counts the same whatever its size, so the large ones of the rings do not
    // outweigh the grid's along the border.
    for (std::size_t corner = i; corner < i + 3; ++corner)
      normals[mesh_.indices[corner]] += normalized(cross(b - a, c - a));
  }
  for (std::size_t i = 0; i < normals.size(); ++i) {
    Vertex& vertex = mesh_.vertices[i];
    const Vec3 normal = normalized(normals[i]);
    vertex.setNormal(normal);
    // Level ground gets 60, and a normal whose height is 0.875 or less gets 127. The clamp keeps
    // steeper ground within the signed byte.
    vertex.facet = static_cast<std::int8_t>(mixClamped(kLevelFacet, 127.f, (1 - normal.y) * 8));
    recipe_.colour(vertex);
  }
}

HeightField::Surface Ground::surfaceAt(const Vec2& place) const {
  if (solid_->covers(place.x, place.y)) return solid_->surfaceAt(place.x, place.y);
  for (std::size_t i = firstRingIndex_; i < mesh_.indices.size(); i += 3) {
    const auto [a, b, c] = triangle(i);
    const Vec2 toA = placeOf(a) - place, toB = placeOf(b) - place, toC = placeOf(c) - place;
    // A place on an edge gives 0 and counts as inside, so none is lost between two neighbours.
    if (crossOf(toA, toB) > 0 || crossOf(toB, toC) > 0 || crossOf(toC, toA) > 0) continue;
    const Vec3 normal = normalized(cross(b - a, c - a));
    // Solves the triangle's plane for the height. With a normal of (0.6, 0.8, 0) and `a` 1 m
    // further along x, the place is 0.6 / 0.8 = 0.75 m higher than `a`.
    return {a.y + dot(toA, placeOf(normal)) / normal.y, normal};
  }
  return {recipe_.heightAt(place), kUp};
}

void Ground::shade(const Vec2& place, float radius) {
  // Only the solid grid is darkened. A radius of 3 round the middle covers columns 38 to 42; a
  // place well outside leaves the range empty.
  const glm::ivec2 first = glm::max(glm::ivec2((place - radius + kReach) / kSpacing), 0);
  const glm::ivec2 last = glm::min(glm::ivec2((place + radius + kReach) / kSpacing) + 1, kCells);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      Vertex& vertex = mesh_.vertices[row * kLine + column];
      const float nearness = 1 - glm::smoothstep(0.f, radius, distance(placeOf(vertex.position), place));
      // The darker value wins, so things that stand close together do not add up to black.
      vertex.openness = std::min(vertex.openness, toByte(1 - kShadeUnderThings * nearness));
    }
  }
}

std::vector<Terrain::Tile> Ground::tiles() const {
  // With a level of 2 and a depth of 4, triangles wholly below 2 - 4 * 0.6 = -0.4 are left out.
  const float hiddenBelow = recipe_.lake ? recipe_.lake->level - recipe_.lake->depth * kOpaqueDepth : -kHorizon;
  std::map<std::pair<int, int>, std::pair<Excerpt, bool>> parts;
  for (std::size_t i = 0; i < mesh_.indices.size(); i += 3) {
    const auto [a, b, c] = triangle(i);
    if (std::max({a.y, b.y, c.y}) < hiddenBelow) continue;
    const Vec2 center = placeOf(a + b + c) / 3.f;
    const glm::ivec2 square = (center + kReach) / kTileSize;
    const int sector = static_cast<int>((std::atan2(center.y, center.x) / (2 * kPi) + 0.5f) * kOuterTiles);
    const bool solid = i < firstRingIndex_;
    // Solid tiles have keys from 0 up, so -1 keeps the sectors of the rings apart from them. Ring
    // triangles never make a tile cast shadows.
    auto& [excerpt, steep] = parts[solid ? std::pair(square.x, square.y) : std::pair(-1, sector)];
    excerpt.add(mesh_, i);
    steep = steep || (solid && normalized(cross(b - a, c - a)).y < kShadowingSlope);
  }
  std::vector<Terrain::Tile> made;
  made.reserve(parts.size());
  for (auto& [key, part] : parts) made.push_back({makeModel(std::move(part.first.mesh)), part.second});
  return made;
}

ModelPtr Ground::waterSurface() const {
  if (!recipe_.lake) return nullptr;
  Excerpt wet;
  for (std::size_t i = 0; i < mesh_.indices.size(); i += 3) {
    const auto [a, b, c] = triangle(i);
    // One wet corner is enough. The triangle is kept whole, so the water runs on under the shore
    // and its dry corners get a negative depth.
    if (std::min({a.y, b.y, c.y}) < recipe_.lake->level) wet.add(mesh_, i);
  }
  for (Vertex& vertex : wet.mesh.vertices) {
    // The depth has to be taken before the vertex is lifted to the water level, or it would be 0
    // everywhere.
    Water::setDepth(vertex, (recipe_.lake->level - vertex.position.y) / recipe_.lake->depth);
    vertex.position.y = recipe_.lake->level;
  }
  return makeModel(std::move(wet.mesh));
}

}  // namespace tussle
