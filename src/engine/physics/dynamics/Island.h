#pragma once

#include "engine/physics/dynamics/JointSolver.h"
#include "engine/physics/dynamics/Stacks.h"

namespace tussle::physics {

/// Clusters that touch or hold each other. An island shares nothing that it writes with any other, so it is solved on
/// whichever thread is free.
struct Island {
  std::vector<Cluster*> clusters;
  std::vector<Link*> links;
  std::vector<Pair*> pairs;
  std::vector<Link*> broken;  ///< Those that the solve loaded past their break force.
  /// The solve gave numbers that are not finite. They were thrown away and the bodies stopped.
  bool failed = false;

  void clear();
  /// Moves the bodies through one step, and puts to sleep what has long been calm.
  void solve(float step);

private:
  void loadBodies(float step);
  void loadConstraints(float step);
  void iterate();
  void iterateOnce();
  void storeImpulses(float step);
  void forgetImpulses();
  void moveBodies(float step);

  SolverBody& solverBody(const Body& body) { return bodies_[isSimulated(body) ? body.solverIndex : 0]; }

  std::vector<SolverBody> bodies_;
  std::vector<JointBlock> blocks_;
  std::vector<JointRow> rows_;
  std::vector<ContactRow> contacts_;  ///< Those of jointed bodies.
  Stacks stacks_;
};

/// Sorts the clusters that searched for contacts into islands, the largest first. `islands` only ever grows, to keep
/// its memory; the answer is the part in use.
std::span<Island> gatherIslands(std::span<Cluster* const> searchers, std::vector<Island>& islands);

}  // namespace tussle::physics
