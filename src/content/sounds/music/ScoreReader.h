#pragma once

#include <vector>

#include "content/sounds/music/Score.h"
#include "content/text/Statement.h"

namespace tussle {

/// The score that one file's statements describe. Throws ContentError.
Score readScore(std::vector<Statement> statements);

}  // namespace tussle
