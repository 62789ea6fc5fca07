#include "content/models/shells/ShellMesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "content/models/ModelDefinition.h"
#include "content/models/shells/DenseMesh.h"

// The simplifier keeps the seams of a mesh. So the dense surface is cut along every border between two colours, which
// keeps patterns sharp without a texture, and between two bones, which leaves a ring of vertices where it must bend.

namespace tussle {
namespace {

struct Level {
  /// Of the shell's triangle budget.
  float share;
  /// The error allowed, in cells. It comes before the budget, or thin legs would vanish.
  float tolerance;
  /// Cells over which normals are averaged.
  float normalReach;
  /// Whether colour borders are seams. From afar they are not worth their triangles.
  bool crisp;
};
constexpr std::array kLevels{Level{1, 2, 0.7f, true}, Level{0.3f, 3, 1.3f, true}, Level{0.1f, 3, 1.9f, false}};
constexpr float kFewestTriangles = 12;

void splitAtJoints(DenseMesh& mesh, const Shell& shell, std::size_t boneCount) {
  std::vector<float> distances(boneCount);
  std::vector<int> nearest;
  for (const Vec3& point : mesh.points) {
    shell.boneDistances(point, distances);
    nearest.push_back(static_cast<int>(std::ranges::min_element(distances) - distances.begin()));
  }
  const auto crossing = [&](std::uint32_t a, std::uint32_t b) {
    const auto lead = [&](std::uint32_t point) {
      shell.boneDistances(mesh.points[point], distances);
      return std::abs(distances[nearest[a]] - distances[nearest[b]]);
    };
    const float atA = lead(a);
    return atA > 0 ? atA / (atA + lead(b)) : 0;
  };
  mesh.split(nearest, crossing, [](DenseMesh::Triangle& triangle, int bone) { triangle.bone = bone; });
}

void applyPaint(DenseMesh& mesh, const Volume& volume) {
  std::vector<float> distances;
  std::vector<int> inside;
  for (const Vec3& point : mesh.points) {
    distances.push_back(volume.paintDistance(point));
    inside.push_back(distances.back() < 0 ? 1 : 0);
  }
  const auto crossing = [&](std::uint32_t a, std::uint32_t b) { return distances[a] / (distances[a] - distances[b]); };
  mesh.split(inside, crossing, [&volume](DenseMesh::Triangle& triangle, int isInside) {
    const bool covers = volume.onlyOver == Volume::kNoColour || volume.onlyOver == triangle.colour;
    if (isInside != 0 && covers) triangle.colour = volume.colour;
  });
}

/// A dense mesh with a vertex of its own for each colour and bone that meet at a point.
class SeamedMesh {
public:
  SeamedMesh(const DenseMesh& mesh, const Shell& shell) : shell_(shell) {
    std::unordered_map<std::uint64_t, std::uint32_t> known;
    for (const DenseMesh::Triangle& triangle : mesh.triangles) {
      const auto region = static_cast<std::uint32_t>(triangle.colour << 16 | triangle.bone);
      for (const std::uint32_t corner : triangle.corners) {
        const auto next = static_cast<std::uint32_t>(vertices_.size());
        const auto [entry, isNew] = known.try_emplace(std::uint64_t{corner} << 32 | region, next);
        if (isNew) vertices_.push_back({magnified(mesh.points[corner]), mesh.points[corner], corner, triangle.colour});
        indices_.push_back(entry->second);
      }
    }
  }

  void simplify(const Level& level) {
    if (indices_.empty()) return;
    const float budget = static_cast<float>(shell_.triangles) * level.share / (shell_.symmetric ? 2.f : 1.f);
    const std::size_t wanted = static_cast<std::size_t>(std::max(budget, kFewestTriangles)) * 3;
    if (wanted >= indices_.size()) return;
    const float* positions = &vertices_[0].magnified.x;
    const float extent = meshopt_simplifyScale(positions, vertices_.size(), sizeof(Vertex));
    indices_.resize(meshopt_simplify(indices_.data(), indices_.data(), indices_.size(), positions, vertices_.size(),
                                     sizeof(Vertex), wanted, level.tolerance * shell_.cell / extent, 0, nullptr));
  }

  Submesh toSubmesh(const ModelDefinition& model, const Level& level) const {
    Submesh submesh;
    submesh.facet = shell_.facet;
    std::unordered_map<std::uint32_t, std::uint32_t> kept;
    for (const std::uint32_t index : indices_) {
      const auto [entry, isNew] = kept.try_emplace(index, static_cast<std::uint32_t>(submesh.points.size()));
      submesh.indices.push_back(entry->second);
      if (!isNew) continue;
      const Vec3 at = vertices_[index].position;
      const int paint = level.crisp ? vertices_[index].paint : shell_.colourAt(at);
      const Vec3 normal = shell_.normal(at, shell_.cell * level.normalReach);
      const Vec3 swollen = at + normal * (level.crisp ? 0 : lostDepth(vertices_[index].point));
      submesh.points.push_back({swollen, normal, model.tinted(shell_, at, paint), paint, model.skinAt(shell_, at)});
    }
    submesh.place(shell_.frame, shell_.symmetric, model.skeleton);
    return submesh;
  }

private:
  struct Vertex {
    /// What the simplifier sees.
    Vec3 magnified;
    Vec3 position;
    /// The dense mesh's point, which the vertices on either side of a seam share.
    std::uint32_t point;
    int paint;
  };

  /// Large flat triangles cut through a round limb and leave it thin. This is how deep those round a point lie.
  float lostDepth(std::uint32_t point) const {
    float depth = 0;
    int count = 0;
    for (std::size_t index = 0; index < indices_.size(); ++index) {
      if (vertices_[indices_[index]].point != point) continue;
      Vec3 middle(0);
      for (const std::uint32_t corner : std::span(indices_).subspan(index / 3 * 3, 3)) {
        middle += vertices_[corner].position / 3.f;
      }
      depth -= shell_.distance(middle);
      ++count;
    }
    return std::max(depth / static_cast<float>(count), 0.f);
  }

  Vec3 magnified(Vec3 point) const {
    constexpr float kGain = 1.3f;
    const auto [centre, radius] = shell_.focus;
    if (radius <= 0) return point;
    const Vec3 offset = point - centre;
    return point + offset * kGain / std::sqrt(1 + glm::dot(offset, offset) / (radius * radius));
  }

  const Shell& shell_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace

std::vector<Submesh> meshShell(const ModelDefinition& model, const Shell& shell) {
  DenseMesh dense = traceSurface(shell);
  splitAtJoints(dense, shell, model.skeleton.bones.size());
  SeamedMesh plain(dense, shell);
  for (const Volume& volume : shell.volumes) {
    if (volume.paints()) applyPaint(dense, volume);
  }
  SeamedMesh painted(dense, shell);

  std::vector<Submesh> submeshes;
  for (const Level& level : kLevels) {
    SeamedMesh& mesh = level.crisp ? painted : plain;
    mesh.simplify(level);
    submeshes.push_back(mesh.toSubmesh(model, level));
  }
  return submeshes;
}

}  // namespace tussle
