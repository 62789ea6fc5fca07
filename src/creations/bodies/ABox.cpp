/*
 * Builds a crate in code and lets it take damage and die without acting. ABox::prefab stores a
 * closure through which build later fills the given root: it makes the rigid body, its skin, the
 * aim points and a larger trigger zone for hits. When the unit starts, its mass is adapted to the
 * editor's scale and its AI processing is switched off. On death the zone goes at once, and a
 * second later the mass falls to a twentieth.
 */
#include "creations/bodies/ABox.h"

#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

// Metres.
constexpr float kSide = 1.5f;
// Sticks out 0.075 m beyond each face of the crate, (1.65 - 1.5) / 2, so a hit meets the zone
// before the solid collider.
constexpr float kZoneSide = 1.65f;
/// From the middle along each axis: near the corners, but well inside the hit zone.
constexpr float kAimOffset = 0.5f;

constexpr float kMass = 200;
// Applied to the mass as it is by then, so 200 becomes 10, and a crate started at scale 2 drops
// from 1600 to 80.
constexpr float kWreckMassShare = 1.f / 20;
constexpr float kWreckDelay = 1;

constexpr UnitTraits kTraits{
    .vitals = {.health = 500, .blood = BloodType::NONE},
    .offGroundHeight = 3,
    .orderSpacing = 2,
    .fallDamageDivisor = 0,
    .stances = {.idle = {}, .walk = {}, .run = {}},
    .orders = {.run = {1, BaseAnimal::kFade},
               .walk = BaseAnimal::kWalk,
               .walkWithin = BaseAnimal::kWalkWithin,
               .vicinity = BaseAnimal::kVicinity,
               .headFade = std::nullopt},
};
/// Its total mass and its previous one, by which blasts push it, are both that of the one body as it is now.
void scaleMass(IAnimalRigidBodyControl& registry, float factor) {
  RigidBody& body = *registry.rigidBodyForExplosionForce;
  RigidBodyBittenScript::setOwnMass(body, RigidBodyBittenScript::ownMassOf(body) * factor);
  registry.computeTotalMass();
  registry.computeTotalMass();  // The second count pushes the old mass out.
}

class ABoxDamageProcessor final : public IDamageTakerProcessor {
public:
  Ref<Object> damageTaker;

  ABoxDamageProcessor() { bloodType = kTraits.vitals.blood; }
  float getDefaultInitHealth() const override { return kTraits.vitals.health; }

private:
  void processDeathExtra() override {
    destroy(damageTaker);
    after(seconds(kWreckDelay), [this] { scaleMass(*animalScript->rigidBodyControlScript, kWreckMassShare); });
  }
};

// Gives the eight combinations of plus and minus 0.5, in the body's own space.
std::vector<Object*> addAimPoints(Object& body) {
  std::vector<Object*> points;
  for (const float x : {-kAimOffset, kAimOffset}) {
    for (const float y : {-kAimOffset, kAimOffset}) {
      for (const float z : {-kAimOffset, kAimOffset}) points.push_back(&body.addChild("AimPoint", {Vec3(x, y, z)}));
    }
  }
  return points;
}

void build(Object& root, std::string_view model, ABox::Footing footing) {
  auto& box = root.add<ABox>();
  // Raised by half a side, so the root lies at the middle of the crate's underside. The skin is
  // lowered by the same amount, which puts the model's origin back at the root.
  Object& body = root.addChild("Box", {kUp * kSide / 2.f});
  body.setLayer(Layer::MainBody);
  box.mainRigidBody = body.add<RigidBody>(kMass);
  box.mainRigidBody->setKinematic(footing == ABox::Footing::Fixed);
  body.add<BoxCollider>(Vec3(kSide));
  Object& skin = body.addChild("Skin", {kDown * kSide / 2.f});
  skin.add<MeshRenderer>(modelMesh(model));

  auto& processor = root.add<ABoxDamageProcessor>();
  const UnitAnatomy anatomy{.mainBody = &body,
                            .bodies = {box.mainRigidBody.get()},
                            .aimPoints = addAimPoints(body),
                            .midPoint = &body,
                            .height = kSide,
                            .radius = kSide / 2,
                            .skin = &skin};
  equipUnit(box, anatomy, processor, body.add<ABoxRigidBodyControl>());

  // The processor sits on the root, so it outlives the zone that it destroys.
  processor.damageTaker = body.addChild("Zone");
  processor.damageTaker->add<BoxCollider>(Vec3(kZoneSide)).setTrigger(true);
  addHitZone(*processor.damageTaker, box, 1);
}

}  // namespace

PrefabEntry ABox::prefab(PrefabEntry entry, Footing footing) {
  entry.height = kSide;
  entry.build = [model = entry.model, footing](Object& root) { build(root, model, footing); };
  return entry;
}

ABox::ABox() : BaseAnimal(kTraits, {}) {}

// Mass follows volume: at scale 2 the factor is 8, and 200 becomes 1600.
void ABox::extraStartProcessing() {
  const float scale = propsOverrideScript->getScale();
  scaleMass(*rigidBodyControlScript, scale * scale * scale);
  propsOverrideScript->disableAIProcessing();
  AI = BaseAnimalAI::AI4;
}

}  // namespace tussle
