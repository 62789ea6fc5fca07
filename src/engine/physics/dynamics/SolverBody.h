#pragma once

#include "engine/physics/dynamics/Clusters.h"

namespace tussle::physics {

/// A body while its island is being solved. Everything that can't move shares one with no inverse mass.
struct SolverBody {
  Lanes velocity{};
  Lanes spin{};
  LaneMatrix inverseInertia{};  ///< In world axes.
  float inverseMass = 0;
  int placeInStacks = -1;

  Lanes velocityAt(Lanes arm) const { return velocity + cross(spin, arm); }

  void push(Lanes impulse, Lanes angularImpulse) {
    velocity += impulse * inverseMass;
    spin += inverseInertia * angularImpulse;
  }
};

inline SolverBody& solverBodyOf(const Body& body, SolverBody& still) {
  return isSimulated(body) ? *body.solving : still;
}

}  // namespace tussle::physics
