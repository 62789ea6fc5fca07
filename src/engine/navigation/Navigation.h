#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/System.h"

namespace tussle {

class NavGeometry;
class NavMesh;

/// Each size has a mesh of its own: a soldier fits through a door that a dinosaur must go round.
enum class AgentSize { Human, Giant };

/// The scene's navigation meshes. They are built tile by tile where paths are asked for, a few tiles a frame, so a map
/// that never finds a path pays nothing and one that does never stalls.
class Navigation final : public System {
public:
  Navigation();
  ~Navigation() override;

  /// The fixed world, three corners a triangle in either winding. Replaces the earlier one.
  void setGround(std::vector<Vec3> triangles);

  /// The corners of the way, from the walkable point nearest to `from`. It ends as near as one can get when `to` cannot
  /// be reached, and is a straight line when either end is far from any ground. Nothing while tiles are still missing.
  std::optional<std::vector<Vec3>> findPath(const Vec3& from, const Vec3& to, AgentSize size);

  /// For `NavObstacle`: a solid box, which blocks the way or is climbed as its shape allows.
  int addBox(const Pose& centre, const Vec3& size);
  void removeBox(int id);

private:
  void endFrame() override;
  NavMesh& mesh(AgentSize size);

  std::unique_ptr<NavGeometry> geometry_;
  std::array<std::unique_ptr<NavMesh>, 2> meshes_;
  int tilesBuiltThisFrame_ = 0;
};

}  // namespace tussle
