#pragma once

#include "engine/physics/dynamics/Pairs.h"

// One cluster's share of a search. It writes only to that cluster and to pairs that no other cluster handles, so all
// clusters of a round can search at once. `firstRound` is the round in which the search began; `known` holds the pairs
// that earlier searches found, and the stock that new ones come from.

namespace tussle::physics {

/// The pairs that a search meets again, and where it takes those that it meets for the first time.
struct KnownPairs {
  const PairIndex& index;
  PairStock& stock;
};

void searchContacts(Cluster& cluster, KnownPairs known, std::uint64_t firstRound, float step);
void searchOverlaps(Cluster& cluster, KnownPairs known, std::uint64_t firstRound);

}  // namespace tussle::physics
