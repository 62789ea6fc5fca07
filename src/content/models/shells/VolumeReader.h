#pragma once

#include <vector>

#include "content/models/shells/Volume.h"

namespace tussle {

class Statement;
struct ModelDefinition;
struct Shell;

/// Reads a `limb`, `ball`, `box`, `cut`, `paint` or `tint` statement into `shell`, with its mirror image if it has one.
void readVolume(Statement& statement, const ModelDefinition& model, Shell& shell);

/// Two or more times `x y z radius`.
std::vector<Knot> readKnots(Statement& statement);

}  // namespace tussle
