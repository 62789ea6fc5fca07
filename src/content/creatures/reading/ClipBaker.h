#pragma once

#include "content/creatures/CreatureDefinition.h"
#include "content/creatures/reading/Motion.h"

namespace tussle {

/// Gives a creature whose bones are in their bind pose its animators, and then stands it in their first states.
void bakeClips(const Skeleton& skeleton, const Repertoire& repertoire, CreatureDefinition& creature);

}  // namespace tussle
