#pragma once

#include <vector>

#include "content/creatures/CreatureDefinition.h"
#include "content/creatures/reading/BoneNames.h"

namespace tussle {

/// Reads a `marker`, `zone`, `striker`, `hook`, `trigger` or `solid` line.
/// It replaces a part of the same name.
void readPart(Statement& statement, PartDefinition::Kind kind, const BoneNames& names, CreatureDefinition& creature);

/// Reads an `aim` line: markers, and bodies, for each of which it adds a marker at the centre.
void readAimPoints(Statement& statement, const BoneNames& names, CreatureDefinition& creature);

}  // namespace tussle
