#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"

namespace tussle {
namespace {

constexpr int kTilesPerFrame = 3;
/// A farther goal is approached in stages, so that one path never needs the whole map.
constexpr float kLongestLeg = 120;
/// How far beside the direct way to look: near first, and wider while a better way could lie outside.
constexpr float kSearchMargins[] = {12, 36, 80};

constexpr AgentShape kShapes[] = {
    {.radius = 0.5f, .height = 1.8f, .climb = 0.6f, .cellSize = 0.25f},
    {.radius = 2, .height = 4, .climb = 1, .cellSize = 0.5f},
};

/// How far from the direct way any path shorter than this one can stray: the half-width of an ellipse round its ends.
float detourReach(const std::vector<Vec3>& corners) {
  float way = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) way += distance(corners[i - 1], corners[i]);
  return corners.empty() ? 0
                         : std::sqrt(std::max(0.f, way * way - lengthSquared(corners.back() - corners.front()))) / 2;
}

}  // namespace

Navigation::Navigation() : geometry_(std::make_unique<NavGeometry>()) {}

Navigation::~Navigation() = default;

void Navigation::setGround(std::vector<Vec3> triangles) {
  geometry_->setGround(std::move(triangles));
  meshes_ = {};
}

std::optional<std::vector<Vec3>> Navigation::findPath(const Vec3& from, const Vec3& to, AgentSize size) {
  if (!isFinite(from) || !isFinite(to)) return std::nullopt;
  const Vec3 goal = moveTowards(from, to, kLongestLeg);
  NavMesh& navMesh = mesh(size);
  NavMesh::Path path;
  for (const float margin : kSearchMargins) {
    for (const TileKey& tile : navMesh.staleTiles(GroundRect::around(std::array{from, goal}).grown(margin))) {
      if (tilesBuiltThisFrame_ == kTilesPerFrame) return std::nullopt;
      ++tilesBuiltThisFrame_;
      navMesh.buildTile(tile, *geometry_);
    }
    path = navMesh.findPath(from, goal);
    if (path.arrives && detourReach(path.corners) <= margin) break;
  }
  if (path.arrives) path.corners.push_back(to);
  return std::move(path.corners);
}

int Navigation::addBox(const Pose& centre, const Vec3& size) {
  const int id = geometry_->addBox(centre, size);
  for (const auto& navMesh : meshes_) {
    if (navMesh) navMesh->markStale(geometry_->boxFootprint(id));
  }
  return id;
}

void Navigation::removeBox(int id) {
  for (const auto& navMesh : meshes_) {
    if (navMesh) navMesh->markStale(geometry_->boxFootprint(id));
  }
  geometry_->removeBox(id);
}

void Navigation::endFrame() {
  tilesBuiltThisFrame_ = 0;
}

NavMesh& Navigation::mesh(AgentSize size) {
  const auto index = static_cast<std::size_t>(size);
  if (!meshes_[index]) meshes_[index] = std::make_unique<NavMesh>(kShapes[index]);
  return *meshes_[index];
}

}  // namespace tussle
