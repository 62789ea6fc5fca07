/*
 * Turns a creature definition into a working unit. buildCreature has Rig build the body, links its
 * pieces to the animal, equips the unit, arms its parts and checks the shared clips, and then
 * hands the rig to the animal's own link. The helpers read the definition and the rig side by
 * side, by the same index. A missing stance, aim point or required head clip throws, while the
 * bodies and animators linked by name may be absent.
 */
#include "units/framework/kit/CreatureKit.h"

#include "content/creatures/CreatureDefinition.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/body/PoseCopier.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/sounds/ImpactSounds.h"

namespace tussle {
namespace {

void linkBody(RagdollAnimal& animal, const Rig& rig) {
  animal.mainRigidBody = rig.mainBody();
  // A creature with neither spine gets a null chest, as findBody does not throw.
  animal.chestRigidBody = rig.findBody("frontSpine") ? rig.findBody("frontSpine") : rig.findBody("upperSpine");
  animal.headRigidBody = rig.findBody("head");
  animal.legsAnimator = rig.findAnimator("legs");
  animal.armsAnimator = rig.findAnimator("arms");
  animal.headAnimator = rig.findAnimator("head");
  animal.jointStrength = rig.strength();
}

/// Bodies that hang by light links steady them sooner under a hold.
void steadyLightLinks(const Rig& rig) {
  const CreatureDefinition& creature = rig.definition();
  for (int i = 0; i < std::ssize(creature.bones); ++i) {
    const std::optional<BodyDefinition>& body = creature.bones[i].body;
    if (body && body->steadiesParentBeyond) {
      // Reached only for bones whose body gives a threshold, so the RigidBody fetched here exists.
      RigidBodyBittenScript::of(rig.bone(i).get<RigidBody>()).steadyParentBeyond(*body->steadiesParentBeyond);
    }
  }
}

void prepareMainBody(const RagdollAnimal& animal, const Rig& rig) {
  RigidBody& body = rig.mainBody();
  body.object().setLayer(Layer::MainBody);
  // Balancing torques act for a whole step; with less inertia than this they overshoot, and the unit shakes itself
  // over.
  const CreatureDefinition& creature = rig.definition();
  // Zero means that the file gives no inertia of its own; a positive one was already set as the
  // floor by the rig builder. The main body's definition is read unchecked, so that bone must have
  // a body. With a step of 0.02 s and a largest torque of 500, the floor would be 10.
  if (creature.bones[creature.mainBody].body->inertia == 0) {
    body.setInertiaFloor(Clock::kDefaultFixedStep * animal.largestTorque());
  }
}

UnitAnatomy anatomyOf(const Rig& rig) {
  const CreatureDefinition& creature = rig.definition();
  // The fallback stands in for a part that the file leaves out: midPoint becomes the main body,
  // and searcher stays null.
  const auto partOr = [&](std::string_view name, Object* fallback) {
    return creature.findPart(name) ? &rig.object(name) : fallback;
  };
  Object* mainBody = &rig.mainBody().object();
  UnitAnatomy anatomy{.mainBody = mainBody,
                      .bodies = rig.numberedBodies(),
                      .midPoint = partOr("midPoint", mainBody),
                      .searcherPlace = partOr("searcher", nullptr),
                      .reachHeight = creature.reach,
                      .height = creature.height,
                      .radius = creature.halfWidth,
                      .skin = &rig.skin().object(),
                      .poseCopier = &rig.poseCopier(),
                      .animators = rig.animators()};
  // Unlike the optional parts above, a listed aim point must exist, since rig.object throws for an
  // unknown name.
  for (const std::string& name : creature.aimPoints) anatomy.aimPoints.push_back(&rig.object(name));
  for (int i = 0; i < std::ssize(creature.bones); ++i) {
    const std::optional<BodyDefinition>& body = creature.bones[i].body;
    // Bodies without a corpse mass are left out of the list, so its positions do not follow the
    // bone numbers; each entry carries its own body.
    if (body && body->corpseMass) anatomy.corpseMasses.emplace_back(&rig.bone(i).get<RigidBody>(), *body->corpseMass);
  }
  return anatomy;
}

/// Those that the shared behaviour plays. The families that walk backwards require that stance themselves.
void requireSharedStates(const Rig& rig, const UnitTraits& traits) {
  const Stances& stances = traits.stances;
  for (const Stance& stance : {stances.idle, stances.walk, stances.run}) rig.requireStance(stance);
  // The resting clip is needed if orders fade the head or the stances rest it.
  if (traits.orders.headFade || stances.headRests) rig.requireStates("head", {stances.headAtRest()});
  // A period with a maximum of zero asks for no glance clips. Where the search traits give no
  // glances, the defaults of Glances decide, so an unset value does not by itself waive the clips.
  if (traits.idling.glances.period.max > 0 || traits.search.glances.value_or(Glances{}).period.max > 0) {
    rig.requireStates("head", stances.head);
  }
}

void addHook(Object& part, IAnimal& animal, const HookDefinition& hook) {
  // The hook grips through the nearest body found from the part upwards. The result is
  // dereferenced at once, so a hook part must ride on a bone that has a body at or above it.
  ClawHook& claw = addClawHook(part, animal, *part.findInParents<RigidBody>(), hookSettings(hook));
  if (!hook.sound.empty()) claw.optionalHitSound->hitSound = sound(hook.sound);
}

}  // namespace

ClawHookSettings hookSettings(const HookDefinition& hook) {
  return {.maximumBiteForce = hook.breakForce,
          .pierceTime = {hook.holdTime.x, hook.holdTime.y},
          .minTimeBetweenPiercing = hook.pause,
          .damagePerSecond = hook.damagePerSecond,
          .canBiteEvenIfBitten = hook.canBiteEvenIfBitten,
          .holdAfterDeath = hook.holdAfterDeath,
          .ignoreTriggerExit = hook.ignoreTriggerExit};
}

// The order matters: the rig must stand before anything is linked, and animal.link comes last,
// when it can find the equipment, the armed parts and the hooks in place. The animal's traits and
// largest torque are read on the way, so values that differ between templates must be set before
// this call.
Rig& buildCreature(RagdollAnimal& animal, std::string_view creature) {
  Rig& rig = Rig::build(animal.object(), creatureDefinition(creature));
  linkBody(animal, rig);
  prepareMainBody(animal, rig);
  steadyLightLinks(rig);
  equipUnit(animal, anatomyOf(rig));
  armParts(rig, animal);
  requireSharedStates(rig, animal.traits());
  animal.link(rig);
  return rig;
}

void armParts(const Rig& rig, IAnimal& animal) {
  const std::vector<PartDefinition>& parts = rig.definition().parts;
  // Index i names the same part in the definition and in the rig, because the builder adds parts
  // in the file's order.
  for (int i = 0; i < std::ssize(parts); ++i) {
    switch (parts[i].kind) {
      case PartDefinition::Kind::HitZone: addHitZone(rig.part(i), animal, parts[i].factor); break;
      case PartDefinition::Kind::Striker: addDamageInflicter(rig.part(i), animal, parts[i].factor); break;
      case PartDefinition::Kind::Hook: addHook(rig.part(i), animal, parts[i].hook); break;
      // Solid parts and markers need nothing from the unit.
      default: break;
    }
  }
}

// Looks up the definition without building a rig, and overwrites any height or model that the
// entry already had.
PrefabEntry measuredAsCreature(PrefabEntry entry, std::string_view creature) {
  entry.height = creatureDefinition(creature).height;
  entry.model = creatureDefinition(creature).model;
  return entry;
}

}  // namespace tussle
