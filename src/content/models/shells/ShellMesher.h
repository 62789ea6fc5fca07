#pragma once

#include <vector>

#include "content/models/Submesh.h"

namespace tussle {

struct ModelDefinition;
struct Shell;

/// The shell in model space at each level of detail, finest first.
std::vector<Submesh> meshShell(const ModelDefinition& model, const Shell& shell);

}  // namespace tussle
