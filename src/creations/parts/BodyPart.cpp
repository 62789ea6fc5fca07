#include "creations/parts/BodyPart.h"

#include "content/creatures/CreatureDefinition.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/props/AnimalStats.h"

namespace tussle {
namespace {

constexpr float kMaximumForce = 1e8;
constexpr JointDrive kDriveDead{5, 1, kMaximumForce};
constexpr float kDeadMassDivisor = 20;
/// Metres beyond its bodies, which leave out horns and spikes.
constexpr float kBarClearance = 0.5f;

Bounds boundsOf(const BodyShape& shape) {
  return {-Vec3(shape.reach(-kRight), shape.reach(kDown), shape.reach(-kForward)),
          Vec3(shape.reach(kRight), shape.reach(kUp), shape.reach(kForward))};
}

}  // namespace

PrefabEntry BodyPart::prefab(PrefabEntry entry, BodyPart& (*addTo)(Object& root)) {
  const std::string creature = "custom/" + entry.name;
  entry.build = [creature, addTo](Object& root) { addTo(root).build(creatureDefinition(creature)); };
  return measuredAsCreature(std::move(entry), creature);
}

void BodyPart::build(const CreatureDefinition& creature) {
  dropsOff = false;
  deadDrive = kDriveDead;
  deadMassDivisor = kDeadMassDivisor;

  const Rig& rig = Rig::build(object(), creature);
  hostJoint = rig.mainBody().object().add<ConfigurableJoint>();
  for (const std::optional<int>& bone : creature.bodyNumbers) {
    const BodyDefinition& body = *creature.bones[*bone].body;
    Object& carrier = rig.bone(*bone);
    bodies.emplace_back(carrier.get<RigidBody>());
    carrier.get<ConfigurableJoint>().setDrive({body.spring, body.damper, kMaximumForce});
    const Bounds outline = boundsOf(body.shape);
    addOutline(carrier, outline.size(), outline.center());
  }
  summit_ = bodies.back()->object().addChild("Summit");
  summit_->setPosition(kUp * (creature.height + kBarClearance));
  for (int i = 0; i < std::ssize(creature.parts); ++i) {
    if (creature.parts[i].kind != PartDefinition::Kind::HitZone) continue;
    rig.part(i).setActive(false);
    rig.part(i).add<DamageTaker>().damageResistance = creature.parts[i].factor;
    liveParts.emplace_back(rig.part(i));
  }
  for (const std::string& name : creature.aimPoints) damagePoints.emplace_back(rig.object(name));
}

void BodyPart::earlyInit() {
  MountedPart::earlyInit();
  animalScript->animalStats->stayAbove(*summit_);
}

void BodyPart::deactivate(bool detach) {
  MountedPart::deactivate(detach);
  for (const auto& body : bodies) body->useCorpseInertia();
}

}  // namespace tussle
