#pragma once

#include "engine/physics/dynamics/Clusters.h"

namespace tussle::physics {

/// Pulls shut, by moving its bodies, any joint of a cluster that a step left open wider than the joint solver mends by
/// itself. A limb that turns through a large angle in one step leaves its joints open, as the step moves every body
/// along a straight line; without this a punch or a flung corpse tears its limbs a hand's breadth off for several
/// steps. Only joints between two bodies of the cluster are closed, so clusters may be closed side by side. Velocities
/// are left as they are.
void closeJointGaps(const Cluster& cluster);
/// Closes clusters that a lock holds to each other, such as a jaw's victim to the biter, as one. Each closed by itself
/// would pull the held body back to its own limbs and away from the jaw, and the lock would stand open.
void closeJointGaps(std::span<Cluster* const> held);

}  // namespace tussle::physics
