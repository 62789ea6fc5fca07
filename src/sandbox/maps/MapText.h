#pragma once

#include <vector>

#include "content/text/Statement.h"
#include "sandbox/maps/SandBoxMap.h"

namespace tussle {

/// Makes a map from its text (docs/content.md). It is unnamed, so that Save never overwrites a map of the player's.
/// Throws `ContentError`.
SandBoxMap readMapText(std::vector<Statement> statements);

}  // namespace tussle
