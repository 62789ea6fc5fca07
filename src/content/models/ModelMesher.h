#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace tussle {

struct ModelDefinition;

inline constexpr int kModelLevels = 3;

/// The model's levels of detail, finest first. It takes about a third of a second for a large creature.
std::vector<Mesh> meshModel(const ModelDefinition& model);

}  // namespace tussle
