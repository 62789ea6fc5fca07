/*
 * Turns a model definition into one mesh for each level of detail. meshModel appends the submeshes
 * of shells and details to the levels, toVertex gives every point its final scale, shade and
 * packed bytes, and weld then merges what is equal. Shade and sway are worked out from the
 * unscaled point, since the shells are known in that space.
 */
#include "content/models/ModelMesher.h"

#include <meshoptimizer.h>

#include <algorithm>

#include "content/models/ModelDefinition.h"
#include "content/models/shells/ShellMesher.h"

namespace tussle {
namespace {

float distanceToShells(const ModelDefinition& model, Vec3 point) {
  // Starting at the model's size caps the result, which is also what a model without shells gives.
  float nearest = model.size;
  for (const Shell& shell : model.shells) {
    const Frame& frame = shell.frame;
    // A shell in a frame with `both` is described on one side only, so a point on the other side
    // is measured by its mirror image. With an origin at x = 0.3, a point at x = -0.2 is measured
    // at 0.2.
    const Vec3 sameSide = frame.both && point.x * frame.origin.x < 0 ? point * kMirror : point;
    nearest = std::min(nearest, shell.distance(frame.toLocal(sameSide)) * frame.scale);
  }
  return nearest;
}

/// How much of the sky a point sees, judged by how near the shells stay along its normal.
float openness(const ModelDefinition& model, Vec3 point, Vec3 normal) {
  struct Probe {
    /// A share of the model's size.
    float reach;
    float weight;
  };
  constexpr std::array kProbes{Probe{0.02f, 0.39f}, Probe{0.05f, 0.33f}, Probe{0.1f, 0.28f}, Probe{0.17f, 0.24f}};
  constexpr float kUnblocked = 1.05f;
  constexpr float kDarkest = 0.15f;
  // Zero or less. A detail's root may lie inside a shell; subtracting this depth below measures
  // the probes as if the point lay on the surface.
  const float buried = std::min(distanceToShells(model, point), 0.f);
  float open = kUnblocked;
  for (const auto& [share, weight] : kProbes) {
    const float reach = share * model.size;
    // Over a flat open surface the distance equals the reach, nothing is taken away, and 1.05 is
    // clamped to 1. If all four probes are fully blocked, 1.05 - 1.24 falls below zero and is
    // raised to kDarkest.
    open -= weight * clamp01(1 - (distanceToShells(model, point + normal * reach) - buried) / reach);
  }
  return std::clamp(open, kDarkest, 1.f);
}

Vertex toVertex(const ModelDefinition& model, const Submesh& submesh, const Submesh::Point& point) {
  const Paint& paint = model.paint(point.paint);
  const float height = clamp01(point.position.y / model.size);
  Vertex vertex;
  vertex.position = point.position * model.scale;
  // Normals are divided by the scale where positions are multiplied, which keeps them upright on a
  // surface that is stretched unevenly.
  vertex.setNormal(normalized(point.normal / model.scale));
  // Halving brings a byte of up to 255 down to at most 127, which a signed byte can hold.
  vertex.facet = static_cast<std::int8_t>(toByte(submesh.facet) / 2);
  vertex.setColor({point.colour.r, point.colour.g, point.colour.b});
  vertex.openness = toByte(glm::mix(1.f, openness(model, point.position, point.normal), submesh.occlusion));
  for (std::size_t slot = 0; slot < Skin::kBones; ++slot) {
    vertex.bones[slot] = static_cast<std::uint8_t>(point.skin.bones[slot]);
    vertex.weights[slot] = toByte(point.skin.weights[slot]);
  }
  // The square keeps the foot still and bends the top most: half way up, a point moves a quarter
  // as far.
  vertex.sway = toByte(model.sway * height * height);
  vertex.glow = toByte(paint.glow);
  vertex.gloss = toByte(paint.gloss);
  vertex.metal = toByte(paint.metal);
  vertex.team = toByte(paint.team);
  return vertex;
}

/// A mirrored model's triangles go round the other way, so that they still face outwards.
void append(Mesh& mesh, const Submesh& submesh, const ModelDefinition& model) {
  // A submesh counts its vertices from zero, so its indices are shifted by what the mesh already
  // holds.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Submesh::Point& point : submesh.points) mesh.vertices.push_back(toVertex(model, submesh, point));
  const std::size_t firstCorner = mesh.indices.size();
  for (const std::uint32_t index : submesh.indices) mesh.indices.push_back(first + index);
  if (!model.isMirrored()) return;
  for (std::size_t corner = firstCorner; corner < mesh.indices.size(); corner += 3) {
    std::swap(mesh.indices[corner + 1], mesh.indices[corner + 2]);
  }
}

/// Merges equal vertices, which closes the seams at the joints again, and orders the triangles for the vertex cache.
void weld(Mesh& mesh) {
  // The binding relies on Mesh having just these two members, vertices first.
  auto& [vertices, indices] = mesh;
  if (indices.empty()) return;
  std::vector<std::uint32_t> remap(vertices.size());
  // Vertices are compared over all their bytes, so two that differ in any field, such as the
  // normal or the paint's gloss, stay apart.
  std::vector<Vertex> unique(meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                         vertices.size(), sizeof(Vertex)));
  meshopt_remapVertexBuffer(unique.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
  meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), unique.size());
  vertices = std::move(unique);
}

}  // namespace

std::vector<Mesh> meshModel(const ModelDefinition& model) {
  std::vector<Mesh> levels(kModelLevels);
  for (const Shell& shell : model.shells) {
    const std::vector<Submesh> submeshes = meshShell(model, shell);
    // meshShell makes all levels of a shell at once, finest first, while details are built level
    // by level below.
    for (int level = 0; level < kModelLevels; ++level) append(levels[level], submeshes[level], model);
  }
  for (int level = 0; level < kModelLevels; ++level) {
    for (const Detail& detail : model.details) append(levels[level], detail.build(model, level), model);
    // Welding waits until shells and details are all appended, so that vertices shared between
    // submeshes can merge too.
    weld(levels[level]);
  }
  return levels;
}

}  // namespace tussle
