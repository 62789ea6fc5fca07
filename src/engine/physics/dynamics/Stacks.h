#pragma once

#include "engine/physics/dynamics/ContactSolver.h"

namespace tussle::physics {

/// An island's contacts between bodies without joints: walls, towers, things on the ground. In one step of ten
/// iterations a tower of ten blocks sways until it falls, so these take the step in several short ones, between the
/// iterations of the joints.
class Stacks {
public:
  static constexpr int kSubsteps = 5;

  static bool takes(const Pair& pair) { return pair.body(0).links.empty() && pair.body(1).links.empty(); }

  void clear();
  /// The solver bodies have the whole step's forces applied, which this takes back to hand them out in shares.
  void add(Pair& pair, SolverBody& first, SolverBody& second);
  void prepare(float step);

  void beginSubstep();
  void iterate();
  /// Takes the bodies through a substep at their present speeds.
  void move();

  void store() const;
  /// The velocity and spin that take a body to where the step leaves it.
  std::pair<Lanes, Lanes> meanMotion(const SolverBody& body) const;

private:
  struct Member {
    SolverBody* body;
    Lanes gain;  ///< Of velocity in a substep, from forces.
    Lanes meanVelocity{};
    Lanes meanSpin{};
  };

  void enlist(const Body& body, SolverBody& solverBody);

  std::vector<Member> members_;
  std::vector<ContactRow> contacts_;
  float substep_ = 0;
};

}  // namespace tussle::physics
