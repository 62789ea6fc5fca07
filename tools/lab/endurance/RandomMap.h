#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "lab/units/SandboxBench.h"

namespace tussle::lab {

/// The templates of a kind that a player can choose.
std::vector<int> placeableTemplates(const PrefabsManager& table, PrefabKind kind);

/// Opens a map with a random landscape and random rules, and fills it by random taps of the placement tool: armies of
/// every size with parts on them, blocks, spawners and landscape items. So it holds only what a player could have made,
/// and a battle can begin on it. A `squadTemplate` other than 0 fills about half the squads, to watch one unit among
/// all the others.
void editRandomMap(SandboxBench& bench, Random& random, int squadTemplate = 0);

/// A place on the field's surface, within `radius` of the middle.
Vec3 randomPlace(int landscape, float radius, Random& random);

}  // namespace tussle::lab
