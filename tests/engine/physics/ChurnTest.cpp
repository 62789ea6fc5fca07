#include "PhysicsTest.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

/// Does to a heap of soldiers and crates, at random, all that a game may do: in steps, in contacts and between frames.
class Meddler final : public Component, public ContactListener {
public:
  std::vector<Ref<Object>>* victims = nullptr;

  void meddle() const {
    Random& random = gameRandom();
    Object* one = random.pick(*victims).get();
    Object* other = random.pick(*victims).get();
    if (!one || !other) return;
    auto* body = one->find<RigidBody>();
    auto* collider = one->find<Collider>();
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
    if (gameRandom().chance(0.03f)) meddle();
  }
};

std::uint64_t churn(int seed) {
  seedRandom(seed);
  Scene scene;
  addTerrain(scene, GroundKind::HeightField, 1);
  std::vector<Ref<Object>> victims;
  for (int i = 0; i < 30; ++i) {
    const Vec3 place(i % 5 * 0.7f, i / 5 * 0.5f, i % 3 * 0.6f);
    Object& crate = scene.createObject("crate", {place + kUp * 2.0f});
    i % 2 ? static_cast<Collider&>(crate.add<BoxCollider>(Vec3(0.4f))) : crate.add<HullCollider>(wedge());
    crate.add<RigidBody>();
    if (i < 6) Soldier::create(scene, {place}).setEnabled(false);
  }
  for (const Collider* collider : scene.root().findAllInChildren<Collider>()) {
    if (collider->layer() != Layer::Ground) victims.emplace_back(collider->object());
  }
  for (std::size_t i = 0; i < victims.size(); i += 4) victims[i]->add<Meddler>().victims = &victims;
  scene.runFor(6);
  return physicsHash();
}

TEST(PhysicsChurn, AnyOrderOfChangesIsSafeAndRepeats) {
  for (int seed = 1; seed <= 4; ++seed) EXPECT_EQ(churn(seed), churn(seed)) << seed;
}

}  // namespace
}  // namespace tussle
