#pragma once

#include "engine/physics/dynamics/Clusters.h"

// One cluster's share of a search. It writes only to that cluster and to pairs that no other cluster handles, so all
// clusters of a round can search at once. `firstRound` is the round in which the search began.

namespace tussle::physics {

void searchContacts(Cluster& cluster, const BoxTree<Cluster>& tree, std::uint64_t firstRound, float step);
void searchOverlaps(Cluster& cluster, const BoxTree<Cluster>& tree, std::uint64_t firstRound);

}  // namespace tussle::physics
