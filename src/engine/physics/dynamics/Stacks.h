#pragma once

#include "engine/physics/dynamics/ContactSolver.h"
#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {

/// An island's contacts between bodies without joints: walls, towers, things on the ground. In one step of ten
/// iterations a tower of ten blocks sways until it falls, so these take the step in several short ones, between the
/// iterations of the joints.
class Stacks {
public:
  static constexpr int kSubsteps = 5;

  static bool takes(const Body& body) { return body.links.empty() && !body.litter; }
  static bool takes(const Pair& pair) { return takes(pair.body(0)) && takes(pair.body(1)); }

  /// The solver bodies have the whole step's forces applied, which this takes back to hand them out in shares.
  void load(std::span<Cluster* const> clusters, float step);

  void beginSubstep();
  void iterate();
  /// Takes the bodies through a substep at their present speeds.
  void move();

  void store() const;
  void trim(Slack slack);
  /// The velocity and spin that take a body to where the step leaves it.
  std::pair<Lanes, Lanes> meanMotion(const SolverBody& body) const;

private:
  struct Member {
    SolverBody* body;
    Lanes gain;  ///< Of velocity in a substep, from forces.
    Lanes meanVelocity{};
    Lanes meanSpin{};
  };

  void add(Pair& pair);
  SolverBody& enlist(const Body& body);

  SolverBody still_;
  std::vector<Member> members_;
  std::vector<ContactRow> contacts_;
  float substep_ = 0;
};

}  // namespace tussle::physics
