#include "engine/physics/dynamics/Constraints.h"

#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {
namespace {

/// Jointed bodies tremble with a fuller warm start.
constexpr ContactStyle kLimbOnGround{.correction = 0.2f, .softness = 0, .warmStart = 0.5f, .fastestParting = 3};
/// Stiff limbs wedge in a crowd and would pull their joints apart, so these give way a little.
constexpr ContactStyle kLimbOnMover{.correction = 0.2f, .softness = 0.1f, .warmStart = 0.5f, .fastestParting = 3};

/// A kinematic body is met as a body too heavy to be moved, not as the ground: it gives way as little as a heavy unit.
bool isMover(const Body& body) {
  return body.isDynamic() || body.owner;
}

}  // namespace

void Constraints::clear() {
  still_ = {};
  blocks_.clear();
  rows_.clear();
  contacts_.clear();
  breakable_.clear();
}

void Constraints::add(Link& link, float step) {
  SolverBody& parent = solverBodyOf(*link.parent.body, still_);
  SolverBody& child = solverBodyOf(*link.child.body, still_);
  blocks_.emplace_back(link, parent, child).prepare(step);
  if (needsRows(link)) appendRows(link, parent, child, step, rows_);
  if (std::isfinite(link.breakForce)) breakable_.push_back(&link);
}

void Constraints::add(Pair& pair, float step) {
  SolverBody& first = solverBodyOf(pair.body(0), still_);
  SolverBody& second = solverBodyOf(pair.body(1), still_);
  const ContactStyle& style = isMover(pair.body(0)) && isMover(pair.body(1)) ? kLimbOnMover : kLimbOnGround;
  for (ContactPoint& point : pair.points()) contacts_.emplace_back(pair, point, first, second).prepare(style, step);
}

void Constraints::warmStart() {
  for (JointBlock& block : blocks_) block.warmStart();
  for (ContactRow& contact : contacts_) contact.warmStart();
}

[[gnu::flatten]] void Constraints::iterate() {
  for (JointBlock& block : blocks_) block.solve();
  for (JointRow& row : rows_) row.solve();
  for (ContactRow& contact : contacts_) contact.solve();
}

bool Constraints::markTearing() const {
  bool any = false;
  if (breakable_.empty()) return any;
  for (const JointBlock& block : blocks_) any |= block.markTearing();
  return any;
}

void Constraints::store(float step, std::vector<Link*>& broken) const {
  for (const JointBlock& block : blocks_) block.store();
  for (const JointRow& row : rows_) row.store();
  for (const ContactRow& contact : contacts_) contact.store(step);
  for (Link* link : breakable_) {
    if (link->tearing || length(link->linearImpulse) > link->breakForce * step) broken.push_back(link);
  }
}

void Constraints::trim(Slack slack) {
  trimRoom(blocks_, slack);
  trimRoom(rows_, slack);
  trimRoom(contacts_, slack);
  trimRoom(breakable_, slack);
}

}  // namespace tussle::physics
