/*
 * Builds a square grid of vertices, joins them into cells and adds the result to an object as a
 * terrain of one tile.
 */
#include "engine/render/Land.h"

namespace tussle {
namespace {

constexpr int kLevelGroundCells = 24;
constexpr float kBarePatchRadius = 9;

}  // namespace

Terrain& addLevelGround(Object& object, float size, const Color& color) {
  // Cells grow with the cube of their distance: small under the units and few in all.
  const auto line = [&](int index) { return std::pow(2.f * index / kLevelGroundCells - 1, 3.f) * size / 2; };
  Mesh mesh;
  for (int row = 0; row <= kLevelGroundCells; ++row) {
    for (int column = 0; column <= kLevelGroundCells; ++column) {
      Vertex& vertex = mesh.vertices.emplace_back();
      vertex.position = {line(column), 0, line(row)};
      vertex.setColor(color);
      // 255 in the middle, 128 at kBarePatchRadius and 0 from twice that on.
      vertex.patch = toByte(1 - length(vertex.position) / kBarePatchRadius / 2);
      // The first row and column have no cell behind them.
      if (row == 0 || column == 0) continue;
      const auto here = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
      const auto behind = here - kLevelGroundCells - 1;
      // Both triangles are wound so that their cross product points up.
      mesh.indices.insert(mesh.indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
    }
  }
  auto& terrain = object.add<Terrain>();
  terrain.tiles.push_back({makeModel(std::move(mesh))});
  return terrain;
}

}  // namespace tussle
