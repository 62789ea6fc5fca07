/*
 * Assembles a practice target from one kinematic body, one aim point and one hit zone, and equips
 * it like any other unit. Its health lies in an ordinary damage processor, so it can be hurt and
 * killed, while its body control reports only a nominal mass.
 */
#include "units/framework/dummy/DummyEnemyAnimal.h"

#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr std::string_view kModel = "dummy";
constexpr float kHeight = 1.9f;
constexpr float kRadius = 0.3f;

class DummyDamageProcessor final : public IDamageTakerProcessor {
public:
  float getDefaultInitHealth() const override { return 100; }
};

/// It numbers no body, so nothing can be attached.
class DummyRigidBodyControl final : public IAnimalRigidBodyControl {
  float sumMasses() const override { return 1; }
};

void build(Object& root) {
  auto& dummy = root.add<DummyEnemyAnimal>();
  Object& skin = root.addChild("Skin");
  skin.add<MeshRenderer>(modelMesh(kModel));

  // Sphere centres relative to the body, which sits 1.2 m up: foot at 0.3 - 1.2 = -0.9 and top at
  // -0.9 + 1.3 = 0.4. With the radius of 0.3 the zone spans 0 to 1.9 m above the ground, the full
  // height.
  const Vec3 foot{0, kRadius - DummyEnemyAnimal::kTargetHeight, 0};
  const Vec3 top = foot + kUp * (kHeight - 2 * kRadius);
  Object& body = root.addChild("Body", {kUp * DummyEnemyAnimal::kTargetHeight});
  body.setLayer(Layer::MainBody);
  // Kinematic, so blows do not push it over.
  body.add<RigidBody>().setKinematic(true);
  // Half as thick as the zone, so an edge enters the trigger before it meets the solid body.
  body.add<CapsuleCollider>(foot, top, kRadius / 2);

  const UnitAnatomy anatomy{.mainBody = &body,
                            .aimPoints = {&body.addChild("position1")},
                            .height = kHeight,
                            .radius = kRadius,
                            .skin = &skin};
  equipUnit(dummy, anatomy, root.add<DummyDamageProcessor>(), body.add<DummyRigidBodyControl>());

  Object& zone = body.addChild("Zone");
  zone.add<CapsuleCollider>(foot, top, kRadius).setTrigger(true);
  addHitZone(zone, dummy, 1);
}

}  // namespace

PrefabEntry DummyEnemyAnimal::prefab() {
  return {.name = "dummy", .title = "Dummy", .height = kHeight, .model = std::string(kModel), .build = build};
}

Object& DummyEnemyAnimal::getHeightReference() const {
  return animalInfo->object();
}

}  // namespace tussle
