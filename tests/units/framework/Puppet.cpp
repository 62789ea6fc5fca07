/*
 * Builds the puppet and the stage that the unit tests share. The stage sets up the ground, the
 * template table and the battlefield once, and each placed puppet is built from a prefab entry and
 * then deployed with those two.
 */
#include "Puppet.h"

#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/OpenField.h"
#include "units/framework/kit/UnitEquipment.h"

namespace tussle {
namespace {

class PuppetHealth final : public IDamageTakerProcessor {
  float getDefaultInitHealth() const override { return Puppet::kHealth; }
};

void buildPuppet(Object& root, float mass) {
  auto& puppet = root.add<Puppet>();
  Object& ball = root.addChild("Body", {kUp});
  puppet.body = ball.add<RigidBody>(mass);
  puppet.body->setUseGravity(false);
  ball.setLayer(Layer::MainBody);
  ball.add<SphereCollider>(0.05f);
  equipUnit(puppet, {.mainBody = &ball, .bodies = {puppet.body.get()}}, root.add<PuppetHealth>(),
            ball.add<IAnimalRigidBodyControl>());
  // The zone's trigger is far wider than the solid ball, 0.4 m against 0.05 m, so bodies can reach
  // into it without colliding.
  puppet.zone = addHitZone(puppet.addTrigger(0.4f), puppet, 1);
}

}  // namespace

Object& Puppet::addTrigger(float radius) const {
  Object& trigger = body->object().addChild("Trigger");
  trigger.add<SphereCollider>(radius).setTrigger(true);
  return trigger;
}

PuppetStage::PuppetStage(PrefabTable parts) {
  // Centred 1 m down and 2 m thick, the box has its top at height 0.
  Object& ground = scene.createObject("Ground", {kDown});
  ground.setLayer(Layer::Ground);
  ground.add<BoxCollider>(Vec3(400, 2, 400));
  prefabs_ = ground.add<PrefabsManager>(std::move(parts));
  battlefield_ = ground.add<OpenField>();
}

Ref<Puppet> PuppetStage::place(const Vec3& place, const UnitSettings& settings, float mass) {
  const PrefabEntry entry{.name = "Puppet", .build = [mass](Object& root) { buildPuppet(root, mass); }};
  auto& puppet = entry.create({place}).get<Puppet>();
  deployUnit(puppet, settings, *battlefield_, *prefabs_);
  return puppet;
}

}  // namespace tussle
