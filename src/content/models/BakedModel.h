#pragma once

#include <filesystem>
#include <vector>

#include "content/text/Statement.h"
#include "engine/render/Mesh.h"

namespace tussle {

/// The meshes in `file`, if this mesher made them from these statements. Otherwise it meshes them and rewrites the
/// file; being unable to is only a warning. Throws ContentError.
std::vector<Mesh> bakedLevels(std::vector<Statement> statements, const std::filesystem::path& file);

}  // namespace tussle
