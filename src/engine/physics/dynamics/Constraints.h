#pragma once

#include "engine/physics/dynamics/ContactSolver.h"
#include "engine/physics/dynamics/JointSolver.h"
#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {

/// Joints and contacts that one thread solves, one after the other. Adding and storing only read the solver bodies.
class Constraints {
public:
  void clear();
  void add(Link& link, float step);
  void add(Pair& pair, float step);

  void warmStart();
  void iterate();
  /// Marks the breakable links that the iterations pulled past their break force, to be solved again holding with
  /// no more than that. Answers whether there were any.
  bool markTearing() const;
  /// Hands the impulses back, and appends the links that were loaded past their break force or tore.
  void store(float step, std::vector<Link*>& broken) const;
  /// Gives back room that goes far beyond what the last step held.
  void trim(Slack slack);

private:
  SolverBody still_;
  std::vector<JointBlock> blocks_;
  std::vector<JointRow> rows_;
  std::vector<ContactRow> contacts_;
  std::vector<Link*> breakable_;
};

}  // namespace tussle::physics
