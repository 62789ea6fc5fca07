#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "units/framework/holds/ClawHook.h"

// The components that every unit's template carries, added and linked. All of it is for a sleeping template at scale 1.
namespace tussle {

class Animator;
class DamageInflicter;
class DamageTaker;
class IAnimal;
class IAnimalRigidBodyControl;
class IDamageTakerProcessor;
class RagdollAnimal;
class RigidBody;

/// What the common components need to know of a body.
struct UnitAnatomy {
  /// The object of the main body.
  Object* mainBody = nullptr;
  /// Slot i has the number i + 1 in saved attachments; a null leaves its number free.
  std::vector<RigidBody*> bodies;
  std::vector<Object*> aimPoints;
  /// May be null.
  Object* midPoint = nullptr;
  /// The searcher looks from here; null is the main body.
  Object* searcherPlace = nullptr;
  /// Metres above the searcher that the unit can reach.
  float reachHeight = 2;
  /// Metres from the ground to the top, and from the main body to the farthest side.
  float height = 2;
  float radius = 0.5f;
  /// The object with the renderer that venom paints; may be null.
  Object* skin = nullptr;
  /// Destroyed at death; may be null.
  Component* poseCopier = nullptr;
  /// All of them; destroyed after death.
  std::vector<Animator*> animators;
  /// What these bodies weigh once a corpse has settled; the others keep their mass.
  std::vector<std::pair<RigidBody*, float>> corpseMasses;
};

/// Everything but the body: target, searcher, body registry, health and death, voice, editor properties, path-finding,
/// health bar, selection circle and blood pool. The animal's own links to its body must be set already.
void equipUnit(RagdollAnimal& animal, const UnitAnatomy& anatomy);
/// For a unit that brings a processor and a registry of its own, and has no voice.
void equipUnit(IAnimal& animal, const UnitAnatomy& anatomy, IDamageTakerProcessor& processor,
               IAnimalRigidBodyControl& registry);

// Each of these is for an object without a body that has its trigger collider, after `equipUnit`.

/// Contact damage is divided by `resistance`.
DamageTaker& addHitZone(Object& zone, IAnimal& animal, float resistance);
DamageInflicter& addDamageInflicter(Object& part, IAnimal& animal, float multiplier);
/// It bleeds and sounds while it holds.
ClawHook& addClawHook(Object& hook, IAnimal& animal, RigidBody& body, const ClawHookSettings& settings);

}  // namespace tussle
