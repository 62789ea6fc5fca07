#pragma once

#include "engine/physics/dynamics/Clusters.h"

// Blocks sleep and wake with all that they touch, so that a blow is passed on at once. A corpse or a piece of litter
// does so alone, and holds still under calm neighbours: otherwise one twitch, or one soldier, would keep a whole
// battlefield awake.

namespace tussle::physics {

/// Slow enough to be put to sleep.
bool isSlow(const Body& body);

/// After a cluster has moved: counts how long it has stayed in one place.
void trackCalm(Cluster& cluster, float step);

/// Puts to sleep those of an island's clusters that are ready for it.
void putToSleep(std::span<Cluster* const> island);

/// Wakes a cluster just long enough to show whether it starts to move.
void stir(Cluster& cluster);

/// After a cluster's search for contacts: wakes what it disturbs, and adds that to `woken`.
void wakeTouched(Cluster& searcher, std::vector<Cluster*>& woken);

}  // namespace tussle::physics
