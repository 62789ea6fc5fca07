#pragma once

#include "engine/physics/dynamics/Pairs.h"

// One cluster's share of a search. It writes only to that cluster and to pairs that no other cluster handles, so all
// clusters of a round can search at once. `firstRound` is the round in which the search began; `known` holds the pairs
// that earlier searches found.

namespace tussle::physics {

void searchContacts(Cluster& cluster, const PairIndex& known, std::uint64_t firstRound, float step);
void searchOverlaps(Cluster& cluster, const PairIndex& known, std::uint64_t firstRound);

}  // namespace tussle::physics
