#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/creatures/CreatureDefinition.h"
#include "content/models/Skeleton.h"
#include "content/text/Statement.h"

namespace tussle {

using SkeletonSource = std::function<const Skeleton&(std::string_view model)>;

/// Checks a creature's statements against its model and makes its definition. Throws ContentError.
CreatureDefinition readCreature(std::string name, std::vector<Statement> statements, const SkeletonSource& skeletonOf);

}  // namespace tussle
