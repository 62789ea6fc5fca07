#include "engine/physics/dynamics/JointClosing.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/dynamics/SolverBody.h"

namespace tussle::physics {
namespace {

/// Metres. Narrower gaps are left to the joint solver, which mends a share of them in each step. Closing those too
/// would push the limbs of a heap of corpses into each other for ever, and it would never come to rest.
constexpr float kTolerableGap = 0.03f;
/// Each closes what the one before left, which a joint's neighbours opened again.
constexpr int kMostPasses = 16;

/// The clusters whose bodies a closing moves.
using Moved = std::span<const Cluster* const>;

bool isMoved(const Body& body, Moved moved) {
  return std::ranges::find(moved, body.cluster) != moved.end();
}

struct Mover {
  Body* body;
  float inverseMass;
  LaneMatrix inverseInertia;  ///< In world axes.

  Mover(Body& moving, Moved moved)
      : body(&moving),
        inverseMass(isMoved(moving, moved) ? moving.inverseMass : 0),
        inverseInertia(inverseMass > 0 ? moving.solving->inverseInertia : LaneMatrix::diagonal(0)) {}

  LaneMatrix response(Lanes arm) const {
    const LaneMatrix crossing = LaneMatrix::crossing(arm);
    return LaneMatrix::diagonal(inverseMass) - crossing * inverseInertia * crossing;
  }

  void shift(Lanes impulse, Lanes arm) const {
    if (inverseMass == 0) return;
    body->center += vec3(impulse * inverseMass);
    const Vec3 turn = vec3(inverseInertia * cross(arm, impulse)) * 0.5f;
    body->rotation = glm::normalize(body->rotation + Quat(0, turn.x, turn.y, turn.z) * body->rotation);
  }
};

/// Whether a body at one end of a joint may be read, and moved when it is of the clusters closed.
bool isWithin(const Body& body, Moved moved) {
  return isMoved(body, moved) || !body.isDynamic();
}

/// A lock that tore loose in this step no longer holds its ends together.
bool closes(const Link& link, Moved moved) {
  return link.linear.all(JointMotion::Locked) && !link.tearing && isWithin(*link.parent.body, moved) &&
         isWithin(*link.child.body, moved);
}

/// Answers whether the joint was open too wide.
bool close(const Link& link, Moved moved) {
  const Vec3 gap = link.gap();
  const float width = length(gap);
  if (width <= kTolerableGap) return false;
  const Mover parent(*link.parent.body, moved);
  const Mover child(*link.child.body, moved);
  const Lanes parentArm = lanes(link.parent.arm());
  const Lanes childArm = lanes(link.child.arm());
  const LaneMatrix response = parent.response(parentArm) + child.response(childArm);
  const Lanes impulse = response.inverted() * lanes(gap * (kTolerableGap / width - 1));
  parent.shift(-impulse, parentArm);
  child.shift(impulse, childArm);
  return true;
}

template <class Links>
void closeAmong(Moved moved, const Links& links) {
  const auto closeAll = [&](auto order) {
    bool anyOpen = false;
    for (const Link* link : order) {
      if (closes(*link, moved)) anyOpen |= close(*link, moved);
    }
    return anyOpen;
  };
  // From the trunk out and back, so that what a pass leaves travels along the limbs both ways.
  for (int pass = 0; pass < kMostPasses; pass += 2) {
    if (!closeAll(links) || !closeAll(std::views::reverse(links))) return;
  }
}

}  // namespace

void closeJointGaps(const Cluster& cluster) {
  const Cluster* const only[] = {&cluster};
  closeAmong(only, cluster.links);
}

void closeJointGaps(std::span<Cluster* const> held) {
  std::vector<const Link*> links;
  for (const Cluster* cluster : held) links.insert(links.end(), cluster->links.begin(), cluster->links.end());
  closeAmong(std::span<const Cluster* const>(held.data(), held.size()), links);
}

}  // namespace tussle::physics
