#pragma once

#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// The tentacles that whip their tips at the enemy and hold what their suckers catch: one that strikes limp and drops
/// off its dead host, and four that strike with graded joints, can be hit, and stay on the corpse.
PrefabTable tentaclePrefabs();

}  // namespace tussle
