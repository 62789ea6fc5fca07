/*
 * Adds and links the components that units share, on a template's root and main body. The overload
 * for `RagdollAnimal` makes the damage processor, the voice and the body registry itself, then
 * passes processor and registry to the general overload, which links them and goes on to
 * targeting, navigation and the editor's parts. Links mostly run both ways: the part knows the
 * animal, and the animal knows the part. Hit zones, inflicters and claw hooks come one by one
 * afterwards, because a hit zone takes its processor from the link that `equipUnit` sets.
 */
#include "units/framework/kit/UnitEquipment.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Sprites.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/RagdollDamageProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/props/TeamColourSetter.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {
namespace {

/// From this height or width on, in metres, a unit takes the paths that are wide enough for giants.
constexpr float kGiantHeight = 3;
constexpr float kGiantWidth = 2.5f;
/// Faster than any unit, so that the agent stays ahead.
constexpr float kAgentSpeed = 12;
constexpr float kBarClearance = 0.35f;
constexpr Ink kSelectionInk{Color::hex(0x7cf05c), kUnlit};

/// Metres across, of what marks the unit on the ground.
float footprintOf(const UnitAnatomy& anatomy) {
  // Twice the geometric mean, so that neither a low, broad unit nor a tall, thin one gets an
  // extreme mark. Radius 0.5 and height 2 give 2 * sqrt(1) = 2 metres. The blood pool, the
  // selection circle and the health bar all take their size from it.
  return 2 * std::sqrt(anatomy.radius * anatomy.height);
}

void addTargeting(IAnimal& animal, const UnitAnatomy& anatomy) {
  auto& info = anatomy.mainBody->add<IAnimalInfo>();
  info.animalScript = animal;
  info.midPoint = anatomy.midPoint;
  info.damagePositions.assign(anatomy.aimPoints.begin(), anatomy.aimPoints.end());
  animal.animalInfo = info;

  Object& lookout = anatomy.searcherPlace ? *anatomy.searcherPlace : *anatomy.mainBody;
  auto& searcher = lookout.addChild("EnemySearcher").add<EnemySearcher>();
  searcher.animalScript = animal;
  // This height counts from the searcher, so a template that moves `searcherPlace` must adapt
  // `reachHeight` with it.
  searcher.maxAttackHeightAdj = anatomy.reachHeight;
  animal.enemySearcher = searcher;
}

void addNavigation(IAnimal& animal, const UnitAnatomy& anatomy) {
  Object& root = animal.object();
  // Both targets start one radius and one height in front of the root, 0.5 + 2 = 2.5 metres for
  // the default anatomy. `minDistance` below is the same length.
  const Pose ahead{kForward * (anatomy.radius + anatomy.height)};
  animal.motionTarget = root.addChild("MotionTarget", ahead);
  animal.motionTargetEffective = root.addChild("MotionTargetEffective", ahead);

  auto& agent = animal.motionTargetEffective->add<NavAgent>();
  agent.setEnabled(false);
  agent.speed = kAgentSpeed;
  // The radius is doubled because the limit is for the full width, and either limit is enough. At
  // height 2, a radius of 1.3 makes a giant (2.6 metres wide), while 1.2 does not (2.4).
  const bool isGiant = anatomy.height >= kGiantHeight || 2 * anatomy.radius >= kGiantWidth;
  agent.size = isGiant ? AgentSize::Giant : AgentSize::Human;

  auto& pathfinding = root.addChild("PathFinder").add<Pathfinding>();
  pathfinding.animalScript = animal;
  pathfinding.navMeshAgent = agent;
  pathfinding.agentOffset = anatomy.height / 3;
  pathfinding.minDistance = anatomy.radius + anatomy.height;
  animal.pathFindingScript = pathfinding;
}

void addEditorParts(IAnimal& animal, const UnitAnatomy& anatomy) {
  Object& root = animal.object();
  auto& props = root.add<AnimalPropsOverride>();
  props.animal = animal;
  props.animalDamageOverride = root.add<DamageOverride>();
  animal.propsOverrideScript = props;
  animal.teamColourSetter = root.add<TeamColourSetter>();

  // The bar follows the main body, so its rise counts from there and not from the ground. With
  // height 2 and the body at 1.1 it is 2 - 1.1 + 0.35 = 1.25 metres. The body must therefore be in
  // its resting place when this runs.
  const float rise = anatomy.height - root.toLocalPoint(anatomy.mainBody->position()).y + kBarClearance;
  // A third of the footprint is often less than the bar's least width: 2 / 3 = 0.67 metres becomes
  // 0.8 in `addTo`.
  animal.animalStats = AnimalStats::addTo(animal, *anatomy.mainBody, rise, footprintOf(anatomy) / 3);

  Object& circle = root.addChild("SelectCircle");
  circle.setActive(false);
  circle.add<Decal>(SpriteShape::Ring, kSelectionInk, footprintOf(anatomy));
  circle.add<GroundFollower>().animal = animal;
  animal.selectCircle = circle;
}

}  // namespace

void equipUnit(RagdollAnimal& animal, const UnitAnatomy& anatomy) {
  auto& processor = animal.object().add<RagdollDamageProcessor>(animal);
  processor.jointAngleCopy = anatomy.poseCopier;
  processor.animators.assign(anatomy.animators.begin(), anatomy.animators.end());
  // Each body is dereferenced, so this list must hold no null, unlike `bodies`.
  for (const auto& [body, mass] : anatomy.corpseMasses) processor.corpseMasses.emplace_back(*body, mass);
  // A unit without a head body speaks from its main body, which must be set in that case.
  animal.voice = (animal.headRigidBody ? animal.headRigidBody : animal.mainRigidBody)
                     ->object()
                     .add<IAnimalAudio>(animal.traits().voice);
  equipUnit(animal, anatomy, processor, anatomy.mainBody->add<IAnimalRigidBodyControl>());
}

void equipUnit(IAnimal& animal, const UnitAnatomy& anatomy, IDamageTakerProcessor& processor,
               IAnimalRigidBodyControl& registry) {
  Object& root = animal.object();
  // A group that the root already carries is kept, so a template may bring its own.
  if (!root.find<CollisionGroup>()) root.add<CollisionGroup>();
  if (anatomy.skin) animal.skinRenderer = anatomy.skin->find<MeshRenderer>();

  processor.animalScript = animal;
  // The blood type is read here, so the processor must have its own by now; a later change does
  // not reach this call.
  processor.bloodPool = addBloodPool(root, processor.bloodType, footprintOf(anatomy));
  processor.bloodPoolPosition = anatomy.mainBody;
  animal.damageProcessorScript = processor;

  registry.animalScript = animal;
  registry.rigidBodyForExplosionForce = anatomy.mainBody->find<RigidBody>();
  // Nulls are copied along with the rest. In {a, null, b} the body b has number 3 in saved
  // attachments, and packing the list would make it 2.
  registry.planBodies.assign(anatomy.bodies.begin(), anatomy.bodies.end());
  animal.rigidBodyControlScript = registry;

  addTargeting(animal, anatomy);
  addNavigation(animal, anatomy);
  addEditorParts(animal, anatomy);
}

DamageTaker& addHitZone(Object& zone, IAnimal& animal, float resistance) {
  zone.setLayer(Layer::Flesh);
  auto& taker = zone.add<DamageTaker>();
  // Before `equipUnit` this link is still empty, and the zone would have no processor to pass its
  // damage to.
  taker.damageProcessor = animal.damageProcessorScript;
  taker.damageResistance = resistance;
  return taker;
}

DamageInflicter& addDamageInflicter(Object& part, IAnimal& animal, float multiplier) {
  part.setLayer(Layer::Striker);
  part.tag = DamageInflicter::kTag;
  auto& inflicter = part.add<DamageInflicter>();
  inflicter.animalScript = animal;
  inflicter.damageMultiplier = multiplier;
  return inflicter;
}

ClawHook& addClawHook(Object& hook, IAnimal& animal, RigidBody& body, const ClawHookSettings& settings) {
  hook.setLayer(Layer::Striker);
  auto& claw = hook.add<ClawHook>(settings);
  claw.animalScript = animal;
  // The hook's own object has no body, so the one that holds the prey is passed in.
  claw.piercerRigidBody = body;
  claw.blood = addBloodSplash(hook);
  claw.optionalHitSound = hook.add<OnHitSound>();
  return claw;
}

}  // namespace tussle
