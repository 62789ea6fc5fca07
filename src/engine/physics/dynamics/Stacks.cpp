/*
 * Solves the contacts between bodies without joints in five short substeps. `load` gathers the
 * contacts and the bodies they touch, and sets each body's velocity back to what it was before
 * forces. Each substep then adds a fifth of the forces' gain, iterates over the contacts and moves
 * on. The mean of the substeps' speeds finally carries a body as far as the short moves would
 * together.
 */
#include "engine/physics/dynamics/Stacks.h"

#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {
namespace {

/// The softness is what damps a stack: without it, one that drops a metre bounces back as high.
constexpr ContactStyle kStacked{.correction = 0.1f, .softness = 0.1f, .warmStart = 1, .fastestParting = 1};
// A step of 0.02 s makes substeps of 0.004 s.
constexpr float kShare = 1.0f / Stacks::kSubsteps;

}  // namespace

void Stacks::load(std::span<Cluster* const> clusters, float step) {
  members_.clear();
  contacts_.clear();
  for (const Cluster* cluster : clusters) {
    if (!takes(*cluster->bodies.front())) continue;
    for (Pair* pair : cluster->found) {
      if (takes(*pair)) add(*pair);
    }
  }
  substep_ = step * kShare;
  // Waits until `contacts_` has stopped growing, as growth would move the rows while threads hold
  // them.
  parallelEach(contacts_, kConstraintsPerTask, [&](ContactRow& contact) { contact.prepare(kStacked, substep_); });
}

void Stacks::add(Pair& pair) {
  SolverBody& first = enlist(pair.body(0));
  SolverBody& second = enlist(pair.body(1));
  for (ContactPoint& point : pair.points()) contacts_.emplace_back(pair, point, first, second);
}

SolverBody& Stacks::enlist(const Body& body) {
  SolverBody& solverBody = solverBodyOf(body, still_);
  // A body with several contacts is enlisted once: a second time its velocity would already be
  // reset, and its gain would come out as zero.
  if (solverBody.inverseMass == 0 || solverBody.placeInStacks >= 0) return solverBody;
  solverBody.placeInStacks = static_cast<int>(members_.size());
  // A body at -2 m/s that forces bring to -2.2 gains -0.04 in each substep. Only velocity is
  // shared out so; spin keeps the whole step's torque from the start.
  members_.push_back({&solverBody, (solverBody.velocity - lanes(body.velocity)) * kShare});
  solverBody.velocity = lanes(body.velocity);
  return solverBody;
}

void Stacks::beginSubstep() {
  for (const Member& member : members_) member.body->velocity += member.gain;
  for (ContactRow& contact : contacts_) contact.warmStart();
}

void Stacks::iterate() {
  for (ContactRow& contact : contacts_) contact.solve();
}

void Stacks::move() {
  for (Member& member : members_) {
    // Speeds of 1, 1, 1, 0 and 0 give a mean of 0.6, which over the whole step covers the same way
    // as the five substeps.
    member.meanVelocity += member.body->velocity * kShare;
    member.meanSpin += member.body->spin * kShare;
  }
  for (ContactRow& contact : contacts_) contact.advance(kStacked, substep_);
}

void Stacks::store() const {
  for (const ContactRow& contact : contacts_) contact.store(substep_);
}

std::pair<Lanes, Lanes> Stacks::meanMotion(const SolverBody& body) const {
  if (body.placeInStacks < 0) return {body.velocity, body.spin};
  const Member& member = members_[body.placeInStacks];
  return {member.meanVelocity, member.meanSpin};
}

void Stacks::trim(Slack slack) {
  trimRoom(members_, slack);
  trimRoom(contacts_, slack);
}

}  // namespace tussle::physics
