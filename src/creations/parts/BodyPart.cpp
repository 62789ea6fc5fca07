#include "creations/parts/BodyPart.h"

#include "content/creatures/CreatureDefinition.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/props/AnimalStats.h"

namespace tussle {
namespace {

constexpr float kMaximumForce = 1e8;
constexpr JointDrive kDriveDead{5, 1, kMaximumForce};
constexpr float kDeadMassDivisor = 20;
/// Metres beyond its bodies, which leave out horns and spikes.
constexpr float kBarClearance = 0.5f;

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

  addCreatureBodies(creature, kMaximumForce);
  summit_ = bodies.back()->object().addChild("Summit");
  summit_->setPosition(kUp * (creature.height + kBarClearance));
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
