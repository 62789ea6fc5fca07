/*
 * Keeps bodies, fixtures and links tied to each other in both directions, files each change with
 * the clusters, and runs the step. A step brings the clusters up to date, searches for contacts,
 * gathers the clusters into islands and solves these side by side. Then, on the calling thread, it
 * merges their results, refits the moved clusters and reports contacts.
 */
#include "engine/physics/dynamics/World.h"

#include <utility>

#include "engine/physics/dynamics/Parallel.h"
#include "engine/physics/dynamics/Room.h"

namespace tussle::physics {

void World::update(Body& body) {
  clusters_.file(body);
  for (const Link* link : body.links) clusters_.file(link->otherThan(body));
}

// Each call takes its entry off the list, which ends the loops. `disconnect` files the body again,
// so the clusters may drop it only after that.
void World::remove(Body& body) {
  while (!body.links.empty()) disconnect(*body.links.back());
  while (!body.fixtures.empty()) detach(*body.fixtures.back());
  clusters_.remove(body);
}

void World::attach(Fixture& fixture, Body& body) {
  // On the same body only the change is noted. Coming from another, the fixture must leave that
  // one's list first, or both would hold it.
  if (fixture.body != &body) {
    detach(fixture);
    fixture.body = &body;
    body.fixtures.push_back(&fixture);
  }
  clusters_.noteChange(body);
  if (!fixture.trigger) rouse(body);
}

void World::detach(Fixture& fixture) {
  if (!fixture.body) return;
  clusters_.noteChange(*fixture.body);
  std::erase(fixture.body->fixtures, &fixture);
  if (!fixture.trigger) rouse(*fixture.body);
  fixture.body = nullptr;
}

void World::connect(Link& link, Body& parent, Body& child) {
  // The same link between the same bodies keeps its impulses. With other bodies they would be
  // those of a different joint, and so start from zero.
  if (link.parent.body == &parent && link.child.body == &child) return rouse(child);
  disconnect(link);
  link.parent.body = &parent;
  link.child.body = &child;
  link.linearImpulse = link.angularImpulse = Vec3(0);
  for (Body* body : {&parent, &child}) body->links.push_back(&link);
  for (Body* body : {&parent, &child}) clusters_.file(*body);
}

void World::disconnect(Link& link) {
  if (!link.inWorld()) return;
  // Both ends are cleared before either body is filed, so that the link already counts as out of
  // the world.
  const std::array bodies{std::exchange(link.parent.body, nullptr), std::exchange(link.child.body, nullptr)};
  for (Body* body : bodies) std::erase(body->links, &link);
  for (Body* body : bodies) clusters_.file(*body);
}

const World::StepResult& World::step(float step, std::vector<ContactEvent>& events, const Placed& placed) {
  clusters_.refresh();
  std::span<Island> islands = gatherIslands(pairs_.findContacts(clusters_, step), islands_);
  islandsInUse_ = islands.size();
  // With a grain of 1 each island may go to a thread of its own, while a single island is solved
  // on the calling thread. Each fills its own lists, and these are merged only after all are done.
  parallelEach(islands, 1, [&](Island& island) { island.solve(step, placed); });

  result_.moved.clear();
  result_.broken.clear();
  result_.failed = false;
  for (const Island& island : islands) {
    result_.moved.insert(result_.moved.end(), island.clusters.begin(), island.clusters.end());
    result_.broken.insert(result_.broken.end(), island.broken.begin(), island.broken.end());
    result_.failed |= island.failed;
  }
  // By id, so that the order of the result and of the refit doesn't hang on how the clusters fell
  // into islands.
  std::ranges::sort(result_.moved, {}, &Cluster::id);
  clusters_.refit(result_.moved);
  pairs_.reportContacts(events);
  if (++stepsSinceTrim_ >= kStepsBetweenTrims) {
    trim(Slack::Twice);
    // Cleared by the caller once heard, it would keep the room of the busiest contacts ever, 24 bytes each.
    trimRoom(events, Slack::Twice);
  }
  return result_;
}

void World::trim(Slack slack) {
  stepsSinceTrim_ = 0;
  // `islandsInUse_` is from the last step: if that used 3 of 40 islands, the other 37 go with
  // their memory.
  trimAll(islands_, islandsInUse_, slack);
  clusters_.trim(slack);
  pairs_.trim(slack);
}

void World::findOverlaps(std::vector<ContactEvent>& events) {
  pairs_.findOverlaps(clusters(), events);
}

const Clusters& World::clusters() {
  clusters_.refresh();
  return clusters_;
}

// A link or pair shares its impulses between two bodies, so what is forgotten here is lost to the
// neighbours as well.
void forgetImpulses(Body& body) {
  for (Link* link : body.links) link->linearImpulse = link->angularImpulse = Vec3(0);
  for (const Fixture* fixture : body.fixtures) {
    for (const auto& neighbour : fixture->neighbours) neighbour.pair->pointCount = 0;
  }
}

}  // namespace tussle::physics
