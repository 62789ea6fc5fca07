#pragma once

#include <vector>

#include "content/sounds/synth/Recipe.h"
#include "content/text/Statement.h"

namespace tussle {

/// The sounds that the statements describe. One may extend another that stands anywhere among them.
/// Throws ContentError.
std::vector<Recipe> readRecipes(std::vector<Statement> statements);

}  // namespace tussle
