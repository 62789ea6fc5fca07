#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/models/Skeleton.h"
#include "engine/render/Mesh.h"

// The models in assets/models, by name: "trex", "gear/pilum". Each is read once and kept. A bad or missing file throws
// ContentError.

namespace tussle {

/// Only reads the text: nothing is meshed.
const Skeleton& modelSkeleton(std::string_view name);

/// Three levels of detail, for a `MeshRenderer`, or for a `SkinnedRenderer` bound in the skeleton's order. It is read
/// from what the build baked; a model that has changed since is baked again first.
ModelPtr modelMesh(std::string_view name);

std::vector<std::string> modelNames();

}  // namespace tussle
