#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/dynamics/Parallel.h"
#include "engine/scene/Scene.h"

namespace tussle::physics {
namespace {

/// Where the work of `changeInOrder` that this thread is doing queues its changes.
thread_local std::vector<PhysicsSystem::Queued>* ordered = nullptr;

struct OrderedWork {
  explicit OrderedWork(std::vector<PhysicsSystem::Queued>& list) { ordered = &list; }
  ~OrderedWork() { ordered = nullptr; }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;
};

/// Each body marks only the objects that it carries, so no two threads write to the same one.
void placeObjects(const Cluster& cluster) {
  // A static collider's body has no owner, but neither is it in a cluster that moves.
  prefetchAll(cluster.bodies, [](const Body* body) { return &body->owner->object(); });
  for (const Body* body : cluster.bodies) {
    if (body->isDynamic()) body->owner->object().setSimulatedPose({body->origin(), body->rotation});
  }
}

}  // namespace

void PhysicsComponent::awake() {
  system_ = &scene().system<PhysicsSystem>();
}

void PhysicsComponent::queue(Stage stage) {
  if (!system_ || (queuedStages_ & (1 << stage))) return;
  queuedStages_ |= 1 << stage;
  system_->enqueue(*this, stage);
}

void PhysicsComponent::catchUp() const {
  if (system_) system_->catchUp();
}

void PhysicsComponent::refuse(std::string_view what) const {
  logFault("{} on \"{}\" refused a {} that is not finite or out of range", typeName(typeid(*this)),
           system_ ? object().path() : "a template", what);
}

PhysicsSystem::PhysicsSystem(Scene& scene) : scene_(scene) {
  scene_.setSideBySide(
      [this](std::size_t count, const std::function<void(std::size_t)>& work) { changeInOrder(count, work); });
}

PhysicsSystem::~PhysicsSystem() {
  scene_.setSideBySide(nullptr);
}

PhysicsSystem& PhysicsSystem::current() {
  auto& system = Scene::current().system<PhysicsSystem>();
  system.catchUp();
  return system;
}

void PhysicsSystem::enqueue(PhysicsComponent& component, int stage) {
  if (ordered) return ordered->push_back({&component, stage});
  queues_[stage].emplace_back(component);
  behind_ = true;
}

void PhysicsSystem::changeInOrder(std::size_t count, const std::function<void(std::size_t)>& work) {
  // One list for each stretch of calls, kept from step to step: a component queues each stage at most once, so a list
  // holds a few dozen at most, and the step allocates nothing once the crowd is in place.
  const std::size_t stretches = (count + kCallsPerStretch - 1) / kCallsPerStretch;
  if (ordered_.size() < stretches) ordered_.resize(stretches);
  parallelRanges(stretches, 1, [&](std::size_t from, std::size_t to) {
    for (std::size_t stretch = from; stretch < to; ++stretch) {
      const OrderedWork queuing(ordered_[stretch]);
      const std::size_t end = std::min(count, (stretch + 1) * kCallsPerStretch);
      for (std::size_t i = stretch * kCallsPerStretch; i < end; ++i) work(i);
    }
  });
  // Nothing is destroyed before the frame ends.
  for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
    for (const auto& [component, stage] : ordered_[stretch]) enqueue(*component, stage);
    ordered_[stretch].clear();
  }
}

void PhysicsSystem::catchUp() {
  if (ordered) return logFault("The simulation was asked something by work that may only change it");
  if (!behind_) return;
  for (std::size_t stage = 0; stage < queues_.size(); ++stage) {
    // A stage queues work only for later ones.
    for (const Ref<PhysicsComponent>& component : queues_[stage]) {
      if (!component) continue;
      component->queuedStages_ &= ~(1 << stage);
      component->sync(static_cast<PhysicsComponent::Stage>(stage));
    }
    queues_[stage].clear();
  }
  behind_ = false;
}

void PhysicsSystem::addCarried(RigidBody& body) {
  carried_.emplace_back(body);
}

void PhysicsSystem::addDetached(Collider& collider) {
  detached_.emplace_back(collider);
}

std::vector<const Fixture*> PhysicsSystem::fixturesIn(const Bounds& bounds, LayerMask layers) {
  std::vector<const Fixture*> found;
  world_.clusters().tree().overlapping(bounds, [&](const Cluster& cluster) {
    for (const Cluster::Entry& entry : cluster.entries) {
      if ((entry.layerBit & layers.bits()) && entry.bounds.overlaps(bounds)) found.push_back(entry.fixture);
    }
  });
  std::ranges::sort(found, {}, &Fixture::id);
  return found;
}

void PhysicsSystem::prepareSearch() {
  catchUp();
  for (const Ref<Collider>& collider : detached_) {
    if (collider && !collider->fixture_->body) Pairs::drop(*collider->fixture_);
  }
  detached_.clear();
}

void PhysicsSystem::solveStep() {
  prepareSearch();
  const World::StepResult& result = world_.step(gameClock.fixedStep, events_, placeObjects);
  if (result.failed) logFault("A physics step gave motion that is not finite; the bodies concerned were stopped");
  for (const Link* link : result.broken) link->owner->snap();
  std::erase_if(carried_, [](const Ref<RigidBody>& body) { return !body || !body->followCarrier(); });
}

void PhysicsSystem::reportContacts() {
  prepareSearch();
  world_.findOverlaps(events_);
  // Nothing is freed before the frame ends, so the events' colliders outlive whatever the listeners do.
  for (const ContactEvent& event : events_) deliver(event);
  events_.clear();
}

void PhysicsSystem::handBackRoom() {
  world_.trim(Slack::None);
  // Cleared each frame, but with the room of the frame that had the most.
  trimRoom(events_, Slack::None);
  // Kept from step to step with the room of the longest list of calls side by side that was ever run.
  ordered_ = {};
}

void PhysicsSystem::deliver(const ContactEvent& event) {
  Collider& first = *event.fixtures[0]->owner;
  Collider& second = *event.fixtures[1]->owner;
  if (!first.isRunning() || !second.isRunning()) return;
  Listeners::Callback callback = &ContactListener::onCollisionEnter;
  if (event.kind == ContactEvent::Kind::TriggerEnter) callback = &ContactListener::onTriggerEnter;
  if (event.kind == ContactEvent::Kind::TriggerExit) callback = &ContactListener::onTriggerExit;
  first.tell(callback, second);
  second.tell(callback, first);
}

}  // namespace tussle::physics
