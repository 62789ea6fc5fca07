#pragma once

#include "engine/physics/dynamics/Island.h"

namespace tussle::physics {

/// The simulation, which knows nothing of the scene. Its bodies, fixtures and links belong to the components, which
/// take them out before they go.
class World {
public:
  struct StepResult {
    std::vector<Cluster*> moved;
    std::vector<Link*> broken;  ///< Still in the world.
    bool failed = false;
  };

  World() { clusters_.file(ground_); }

  /// Adds a body, or takes up a change of its pose, group or mass.
  void update(Body& body);
  /// Its fixtures and links leave with it.
  void remove(Body& body);

  /// Puts a fixture on a body, or takes up a change of its shape, place or layer.
  void attach(Fixture& fixture, Body& body);
  /// The fixture keeps its pairs, so it must be attached again or dropped from `Pairs` before the next search.
  void detach(Fixture& fixture);

  void connect(Link& link, Body& parent, Body& child);
  void disconnect(Link& link);

  /// What joints to the world hold on to.
  Body& ground() { return ground_; }

  /// `placed` is called on the threads of the solve, once for each cluster that moved.
  const StepResult& step(float step, std::vector<ContactEvent>& events, const Placed& placed = {});
  void findOverlaps(std::vector<ContactEvent>& events);

  /// Up to date with all changes.
  const Clusters& clusters();

  /// Gives back the room of the lists that the steps refill. The step itself does so now and then, with slack.
  void trim(Slack slack);

private:
  Body ground_;
  Clusters clusters_;
  Pairs pairs_;
  std::vector<Island> islands_;
  std::size_t islandsInUse_ = 0;
  int stepsSinceTrim_ = 0;
  StepResult result_;
};

/// Keeps impulses that held up a heavier body from flinging a lighter one.
void forgetImpulses(Body& body);

}  // namespace tussle::physics
