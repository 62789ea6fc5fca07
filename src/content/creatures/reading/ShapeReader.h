#pragma once

#include <optional>

#include "content/creatures/BodyShape.h"
#include "content/text/Statement.h"

namespace tussle {

/// The shape that a line spells out, if any: `ball=X,Y,Z,R`, `capsule=X,Y,Z,X,Y,Z,R`, or `box=X,Y,Z,W,H,D` with half
/// extents and an optional `rot=X,Y,Z`. It is multiplied by `scale`, as the model's own coordinates are, and mirrored
/// with a mirrored model.
std::optional<BodyShape> readShape(Statement& statement, const Vec3& scale);

}  // namespace tussle
