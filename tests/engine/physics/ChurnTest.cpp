/*
 * Checks that physics gives the same result, bit for bit, when its inputs are changed at awkward
 * moments or from several threads. Each experiment builds a scene, disturbs it, runs it on and
 * returns `physicsHash()`, which is compared with that of a repeat or of a run in plain order.
 * Randomness comes from the seeded game stream, and the thread count is set before a scene is
 * built. Static counters and lists outlast the scenes, so they are reset before each use.
 */
#include "PhysicsTest.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsComponent.h"

namespace tussle {
namespace {

/// Does to a heap of soldiers and crates, at random, all that a game may do: in steps, in contacts and between frames.
class Meddler final : public Component, public ContactListener {
public:
  // Points at the list in `churn`, which all meddlers share and which must outlive the run. Its
  // entries turn null as objects are destroyed.
  std::vector<Ref<Object>>* victims = nullptr;

  void meddle() const {
    Random& random = gameRandom();
    Object* one = random.pick(*victims).get();
    Object* other = random.pick(*victims).get();
    if (!one || !other) return;
    // The body may be gone, as one of the deeds removes it, so deeds that use it check first. The
    // collider needs no check: victims are picked for having one, and no deed destroys it alone.
    auto* body = one->find<RigidBody>();
    auto* collider = one->find<Collider>();
    // The deeds capture by reference and draw their random numbers only when run, so the ten that
    // are not picked leave the stream alone. The one that sets a parent detaches the object
    // instead when the other already hangs under it, which would close a loop.
    const std::function<void()> deeds[] = {
        [&] { one->setActive(random.chance(0.8f)); },
        [&] { collider->setEnabled(random.chance(0.7f)); },
        [&] { collider->setTrigger(random.chance(0.2f)); },
        [&] { one->setParent(other->isUnder(*one) ? nullptr : other); },
        [&] { one->setPosition(one->position() + random.insideUnitSphere() * 0.1f); },
        [&] { body ? destroy(body) : one->add<RigidBody>().setMass(random.range(0.1f, 50)); },
        [&] { body ? body->setKinematic(random.chance(0.3f)) : one->setLayer(Layer::Hard); },
        [&] {
          auto& joint = one->add<FixedJoint>(other->find<RigidBody>());
          joint.setBreakForce(random.range(0, 2000));
        },
        [&] { destroy(one->find<Joint>()); },
        [&] { destroy(random.chance(0.1f) ? one : nullptr); },
        [&] {
          raycast({one->position() + kUp, random.direction()}, 10, LayerMask::all());
        }};
    random.pick(deeds)();
  }

private:
  void fixedUpdate() override { meddleSometimes(); }
  void update() override { meddleSometimes(); }
  void onTriggerEnter(Collider&) override { meddleSometimes(); }
  void onCollisionEnter(Collider&) override { meddleSometimes(); }
  void meddleSometimes() const {
    // The same small chance applies in steps, frames and contacts, so a deed may strike in the
    // middle of the simulation's own callbacks.
    if (gameRandom().chance(0.03f)) meddle();
  }
};

std::uint64_t churn(int seed) {
  // Must come before anything draws from the game's stream, or two runs of a seed would part.
  seedRandom(seed);
  Scene scene;
  addTerrain(scene, GroundKind::HeightField, 1);
  std::vector<Ref<Object>> victims;
  for (int i = 0; i < 30; ++i) {
    // Integer division stacks the places in tiers of five: 7 gives x = 1.4, y = 0.5 and z = 0.6.
    const Vec3 place(i % 5 * 0.7f, i / 5 * 0.5f, i % 3 * 0.6f);
    Object& crate = scene.createObject("crate", {place + kUp * 2.0f});
    // The cast gives both arms of the conditional one type; references to a box and to a hull
    // collider have none in common.
    i % 2 ? static_cast<Collider&>(crate.add<BoxCollider>(Vec3(0.4f))) : crate.add<HullCollider>(wedge());
    crate.add<RigidBody>();
    if (i < 6) Soldier::create(scene, {place}).setEnabled(false);
  }
  for (const Collider* collider : scene.root().findAllInChildren<Collider>()) {
    // An object is listed once for each collider it has. The ground is left out, so that the heap
    // keeps something to land on.
    if (collider->layer() != Layer::Ground) victims.emplace_back(collider->object());
  }
  // A quarter of the entries carry a meddler, but each may act on any entry, its own object
  // included.
  for (std::size_t i = 0; i < victims.size(); i += 4) victims[i]->add<Meddler>().victims = &victims;
  scene.runFor(6);
  return physicsHash();
}

TEST(PhysicsChurn, AnyOrderOfChangesIsSafeAndRepeats) {
  // Each seed is run twice from scratch. Equal hashes show that nothing hung on addresses or on
  // leftovers of the first run.
  for (int seed = 1; seed <= 4; ++seed) EXPECT_EQ(churn(seed), churn(seed)) << seed;
}

/// Notes the order in which its changes reach the simulation.
class Recorder final : public physics::PhysicsComponent {
public:
  static inline std::vector<const Recorder*> heard;
  // Only queues the component; `sync` runs later, when the simulation takes the change in.
  void change() { queue(kBodies); }

private:
  void sync(Stage) override { heard.push_back(this); }
};

/// Crates in the air, each moved, made heavier and resized by the `change` of its index, then dropped for a second.
std::uint64_t dropCrates(const std::function<void(std::size_t, const std::function<void(std::size_t)>&)>& change) {
  constexpr std::size_t kCrates = 60;
  Scene scene;
  addTerrain(scene, GroundKind::HeightField, 1);
  std::vector<RigidBody*> crates;
  for (std::size_t i = 0; i < kCrates; ++i) {
    Object& crate = scene.createObject("crate", {Vec3(i % 6 * 0.5f, 1 + i / 6 * 0.5f, 0)});
    crate.add<BoxCollider>(Vec3(0.4f));
    crates.push_back(&crate.add<RigidBody>());
  }
  // The crates are already part of the running simulation when they are changed.
  scene.runFor(0.1f);
  // The work for one index touches only that crate, which is what lets `change` spread the indices
  // over threads.
  change(kCrates, [&](std::size_t i) {
    // The amounts vary with the index: crate 9 moves 0.02 along x, weighs 5 and gets a size of
    // 0.32.
    crates[i]->object().setPosition(crates[i]->position() + Vec3(0.01f * static_cast<float>(i % 7), 0, 0.3f));
    crates[i]->setMass(1 + static_cast<float>(i % 5));
    crates[i]->object().get<BoxCollider>().setSize(Vec3(0.3f + 0.02f * static_cast<float>(i % 4)));
  });
  scene.runFor(1);
  return physicsHash();
}

/// The order in which changes that the work made, from last to first of 200 components, reached the simulation.
std::vector<std::size_t> heardOrder() {
  constexpr std::size_t kRecorders = 200;
  Scene scene;
  std::vector<Recorder*> recorders;
  for (std::size_t i = 0; i < kRecorders; ++i) recorders.push_back(&scene.createObject("recorder").add<Recorder>());
  Recorder::heard.clear();
  // Work 0 changes recorder 199, so sorting by order of creation would not pass for the order of
  // the work.
  changeInOrder(kRecorders, [&](std::size_t i) { recorders[kRecorders - 1 - i]->change(); });
  // No step runs here: the query itself must bring the queued changes in before it answers, and
  // its result is not needed.
  raycast({Vec3(0), kDown}, 1, LayerMask::all());
  std::vector<std::size_t> order;
  for (const Recorder* recorder : Recorder::heard)
    order.push_back(std::ranges::find(recorders, recorder) - recorders.begin());
  return order;
}

TEST(PhysicsChurn, ChangesMadeOnThePhysicsThreadsReachTheSimulationInTheOrderOfTheirWork) {
  std::vector<std::size_t> lastToFirst(200);
  for (std::size_t i = 0; i < lastToFirst.size(); ++i) lastToFirst[i] = lastToFirst.size() - 1 - i;
  // The reference makes the changes in a plain loop on the calling thread, without
  // `changeInOrder`.
  const std::uint64_t oneAfterAnother = dropCrates([](std::size_t count, const auto& work) {
    for (std::size_t i = 0; i < count; ++i) work(i);
  });
  for (const int threads : {1, 2, 4, 8, 14}) {
    setPhysicsThreads(threads);
    EXPECT_EQ(heardOrder(), lastToFirst) << threads;
    EXPECT_EQ(dropCrates(changeInOrder), oneAfterAnother) << threads;
  }
  // The thread count outlasts the scenes, so the loop's last value must not stay behind for later
  // tests.
  setPhysicsThreads(0);
}

/// Each step shakes its crate in the part that keeps to its own unit, and notes how many own steps had run by then.
class Shaker final : public Component {
public:
  // A plain int, read in the part that may run on several threads and written only in
  // `fixedUpdate`. That is sound only while the two phases never overlap, which is the very order
  // under test.
  static inline int ownSteps = 0;
  int index = 0;
  std::vector<int> ownStepsBefore;

private:
  void fixedUpdateApart() override {
    ownStepsBefore.push_back(ownSteps);
    // The list has just grown, so the first step counts as 1: crate 3 gets turn 4, and with it a
    // mass of 5, a push of 60 and a size of 0.3.
    const int turn = index + static_cast<int>(ownStepsBefore.size());
    auto& body = object().get<RigidBody>();
    body.setMass(1 + static_cast<float>(turn % 5));
    body.addForce({0, 60.f * static_cast<float>(turn % 3), 0});
    object().get<BoxCollider>().setSize(Vec3(0.3f + 0.02f * static_cast<float>(turn % 4)));
  }
  void fixedUpdate() override { ++ownSteps; }
};

TEST(PhysicsChurn, WorkThatKeepsToItsOwnRunsBeforeEveryOwnStepAndAlikeOnAnyNumberOfThreads) {
  constexpr int kCrates = 40;
  constexpr std::size_t kSteps = 50;
  const auto shake = [&](int threads) -> std::uint64_t {
    setPhysicsThreads(threads);
    // A run leaves 40 * 50 = 2000 here, which would shift all the counts of the next.
    Shaker::ownSteps = 0;
    Scene scene;
    addTerrain(scene, GroundKind::HeightField, 1);
    std::vector<Shaker*> shakers;
    for (int i = 0; i < kCrates; ++i) {
      Object& crate = scene.createObject("crate", {Vec3(i % 5 * 0.5f, 0.3f + i / 5 * 0.5f, 0)});
      crate.add<BoxCollider>(Vec3(0.4f));
      crate.add<RigidBody>();
      shakers.push_back(&crate.add<Shaker>());
      shakers.back()->index = i;
    }
    // A frame as long as one fixed step should run exactly one step, as the check of the list's
    // size confirms.
    for (std::size_t step = 0; step < kSteps; ++step) scene.runFrame(Clock::kDefaultFixedStep);
    for (const Shaker* shaker : shakers) {
      EXPECT_EQ(shaker->ownStepsBefore.size(), kSteps) << threads;
      // Before step 3 all 40 crates have had three own steps, so each must have noted 120. A crate
      // whose shared part ran after any own step of its turn would note more.
      for (std::size_t step = 0; step < shaker->ownStepsBefore.size(); ++step)
        EXPECT_EQ(shaker->ownStepsBefore[step], static_cast<int>(step) * kCrates) << threads;
    }
    return physicsHash();
  };
  // One thread sets the standard that the other counts must match exactly.
  const std::uint64_t alone = shake(1);
  for (const int threads : {2, 4, 8, 14}) EXPECT_EQ(shake(threads), alone) << threads;
  setPhysicsThreads(0);
}

}  // namespace
}  // namespace tussle
