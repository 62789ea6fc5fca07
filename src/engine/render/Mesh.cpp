/*
 * Packs vertex attributes into bytes and turns meshes into shared models with the bounds that
 * culling relies on.
 */
#include "engine/render/Mesh.h"

namespace tussle {

void Vertex::setNormal(const Vec3& unitNormal) {
  for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<std::int8_t>(std::lround(unitNormal[axis] * 127));
}

Vec3 Vertex::unitNormal() const {
  return normalized(Vec3(normal[0], normal[1], normal[2]));
}

void Vertex::setColor(const Color& rgb) {
  color = {toByte(rgb.r), toByte(rgb.g), toByte(rgb.b)};
}

ModelPtr makeModel(std::vector<Mesh> levels) {
  auto model = std::make_shared<Model>();
  model->levels = std::move(levels);
  // Code elsewhere reads the front level without asking, so there has to be one.
  if (model->levels.empty()) model->levels.emplace_back();
  std::vector<Bounds> carried;
  for (const Vertex& vertex : model->levels.front().vertices) {
    model->bounds.include(vertex.position);
    // A vertex counts only for its first bone, the heaviest.
    if (vertex.bones[0] >= carried.size()) carried.resize(vertex.bones[0] + 1);
    carried[vertex.bones[0]].include(vertex.position);
  }
  // A bone that carries nothing gets the middle of the whole model, which keeps the list in step
  // with the bone indices.
  for (const Bounds& part : carried) model->boneCenters.push_back((part.empty() ? model->bounds : part).center());
  return model;
}

ModelPtr makeModel(Mesh only) {
  std::vector<Mesh> levels;
  levels.push_back(std::move(only));
  return makeModel(std::move(levels));
}

}  // namespace tussle
