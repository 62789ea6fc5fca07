/*
 * Turns a creature definition into a part mounted on a host. build() makes the rig, gives its base
 * the joint to the host, gathers the numbered bodies, arms the working parts and then lets the
 * derived class link its own. activateExtra() records the joint drives, which driveJoints() and
 * stiffenJoints() later work from, and deactivate() forgets them. bodies and startDrives_ run in
 * parallel, so the index of a body is also that of its drive.
 */
#include "creations/parts/BodyPart.h"

#include "content/creatures/CreatureDefinition.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/body/PoseCopier.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

constexpr float kDeadSpring = 5;
constexpr float kDeadDamper = 1;
constexpr float kDeadMassDivisor = 20;
/// Metres beyond its bodies, which leave out horns and spikes.
constexpr float kBarClearance = 0.5f;

Bounds boundsOf(const BodyShape& shape) {
  // reach() is a distance, so the lower corner is negated: 1 to the left and 2 to the right give x
  // from -1 to 2, a size of 3 and a centre at 0.5.
  return {-Vec3(shape.reach(-kRight), shape.reach(kDown), shape.reach(-kForward)),
          Vec3(shape.reach(kRight), shape.reach(kUp), shape.reach(kForward))};
}

}  // namespace

PrefabEntry BodyPart::prefab(PrefabEntry entry, const PartLife& life, std::function<BodyPart&(Object& root)> addTo) {
  const std::string creature = "custom/" + entry.name;
  entry.build = [creature, life, addTo](Object& root) { addTo(root).build(creatureDefinition(creature), life); };
  return measuredAsCreature(std::move(entry), creature);
}

void BodyPart::build(const CreatureDefinition& creature, const PartLife& life) {
  dropsOff = false;
  deadDrive = JointDrive{kDeadSpring, kDeadDamper, life.maximumForce};
  deadMassDivisor = kDeadMassDivisor;
  deadMass = life.deadMass;
  takesMultiplier_ = life.takesMultiplier;

  const Rig& rig = Rig::build(object(), creature);
  Object& base = rig.mainBody().object();
  // The cast gives both branches one type, since the two joint classes differ.
  hostJoint = life.welded ? static_cast<Joint&>(base.add<FixedJoint>()) : base.add<ConfigurableJoint>();
  // Follows the numbers, not the order of the bones, as derived parts find their bodies by index.
  for (const std::optional<int>& bone : creature.bodyNumbers) {
    const BodyDefinition& body = *creature.bones[*bone].body;
    Object& carrier = rig.bone(*bone);
    bodies.emplace_back(carrier.get<RigidBody>());
    carrier.get<ConfigurableJoint>().setDrive({body.spring, body.damper, life.maximumForce});
    const Bounds outline = boundsOf(body.shape);
    addOutline(carrier, outline.size(), outline.center());
  }
  summit_ = bodies.back()->object().addChild("Summit");
  summit_->setPosition(kUp * (creature.height + kBarClearance));
  for (int i = 0; i < std::ssize(creature.parts); ++i) armPart(rig.part(i), creature.parts[i]);
  for (const std::string& name : creature.aimPoints) damagePoints.emplace_back(rig.object(name));
  // Comes last, since link() may read the bodies and hooks gathered above.
  link(rig);
}

void BodyPart::armPart(Object& part, const PartDefinition& definition) {
  using enum PartDefinition::Kind;
  if (definition.kind != HitZone && definition.kind != Striker && definition.kind != Hook) return;
  part.setActive(false);
  liveParts.emplace_back(part);
  if (definition.kind == HitZone) {
    part.add<DamageTaker>().damageResistance = definition.factor;
  } else if (definition.kind == Striker) {
    part.setLayer(Layer::Striker);
    part.tag = DamageInflicter::kTag;
    part.add<DamageInflicter>().damageMultiplier = definition.factor;
  } else {
    ClawHook& hook = armHook(part, hookSettings(definition.hook));
    if (!definition.hook.sound.empty()) hook.optionalHitSound->hitSound = sound(definition.hook.sound);
    hooks.emplace_back(hook);
  }
}

void BodyPart::earlyInit() {
  MountedPart::earlyInit();
  animalScript->animalStats->stayAbove(*summit_);
}

void BodyPart::activateExtra() {
  for (const auto& body : bodies) startDrives_.push_back(body->object().get<ConfigurableJoint>().drive());
}

void BodyPart::driveJoints(const std::optional<JointDrive>& drive) {
  // The second bound covers the time before activateExtra() and after deactivate(), when no drives
  // are recorded and the joints stay as they are.
  for (std::size_t i = 0; i < bodies.size() && i < startDrives_.size(); ++i) {
    bodies[i]->object().get<ConfigurableJoint>().setDrive(drive.value_or(startDrives_[i]));
  }
}

void BodyPart::stiffenJoints(float springFactor, float damperFactor) {
  for (std::size_t i = 0; i < bodies.size() && i < startDrives_.size(); ++i) {
    // Starts from the recorded drive rather than the current one, so calling it each step doesn't
    // compound: a spring of 100 at factor 3 stays at 300.
    const JointDrive& drive = startDrives_[i];
    bodies[i]->object().get<ConfigurableJoint>().setDrive(
        {drive.spring * springFactor, drive.damper * damperFactor, drive.maximumForce});
  }
}

void BodyPart::deactivate(bool detach) {
  // From here driveJoints() and stiffenJoints() change nothing, and a later activateExtra() fills
  // the list from index 0 again.
  startDrives_.clear();
  // Its clips no longer move the corpse's joints.
  for (PoseCopier* copier : object().findAllInChildren<PoseCopier>()) destroy(*copier);
  for (Animator* animator : object().findAllInChildren<Animator>()) destroy(*animator);
  MountedPart::deactivate(detach);
  for (const auto& body : bodies) body->useCorpseInertia();
}

}  // namespace tussle
