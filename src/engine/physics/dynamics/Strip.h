#pragma once

#include <functional>

#include "engine/physics/dynamics/Constraints.h"
#include "engine/physics/dynamics/Stacks.h"

namespace tussle::physics {

/// Called on a thread of the solve with each cluster that it has moved.
using Placed = std::function<void(const Cluster&)>;

/// One thread's share of an island. The strips of an island take each of these turns side by side.
struct Strip {
  std::vector<Cluster*> clusters;
  /// Those that move only the strip's own bodies.
  Constraints inner;
  /// Those that reach into another strip, and so may be solved only while no strip is at work.
  Constraints crossing;
  std::vector<Link*> broken;

  void loadBodies(float step);
  /// Leaves out the contacts that `Stacks` takes.
  void loadConstraints(float step);
  bool isFinite() const;
  void storeImpulses(float step);
  /// For a solve that failed: stops the bodies and forgets what led to it.
  void forgetImpulses();
  /// Then closes each cluster's joints and `settle`s it, but for those `heldToOthers`.
  void moveBodies(const Stacks& stacks, float step, const Placed& placed);
  void trim(Slack slack);

private:
  std::vector<SolverBody> bodies_;
};

/// Once its joints are closed: notes how calm it is, places its shapes, notes the contacts that began and hands it to
/// `placed`.
void settle(Cluster& cluster, float step, const Placed& placed);

/// Shares clusters out among as many strips as their work is worth, cutting across their longer side. The answer never
/// depends on the number of threads. `strips` keeps those beyond the answer, the part in use, with their memory.
std::span<Strip> cutIntoStrips(std::span<Cluster* const> clusters, std::vector<Strip>& strips);

}  // namespace tussle::physics
