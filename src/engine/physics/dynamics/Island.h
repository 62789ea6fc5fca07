#pragma once

#include "engine/physics/dynamics/Strip.h"

namespace tussle::physics {

/// Clusters that touch or hold each other. An island shares nothing that it writes with any other, so it is solved on
/// whichever thread is free; a large one, such as a melee, is cut into strips for several.
struct Island {
  std::vector<Cluster*> clusters;
  std::vector<Link*> broken;  ///< Those that the solve loaded past their break force.
  /// The solve gave numbers that are not finite. They were thrown away and the bodies stopped.
  bool failed = false;

  /// Moves the bodies through one step, and puts to sleep what has long been calm.
  void solve(float step, const Placed& placed);
  /// Gives back the room that goes far beyond what its last solve needed.
  void trim(Slack slack);

private:
  void iterate(std::span<Strip> strips);

  std::vector<Strip> strips_;
  std::size_t stripsInUse_ = 0;
  Stacks stacks_;
};

/// Sorts the clusters that searched for contacts into islands, the largest first. `islands` keeps those beyond the
/// answer, the part in use, with their memory.
std::span<Island> gatherIslands(std::span<Cluster* const> searchers, std::vector<Island>& islands);

}  // namespace tussle::physics
