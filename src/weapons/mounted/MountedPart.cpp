/*
 * The `add` methods build a part and note what they make: outlines, live parts, bodies and aim
 * points. `earlyInit` joins the bodies to the host and gives the part's components their owner.
 * `activate` swaps the outlines for the live parts; `deactivate` destroys those, lets the bodies
 * go limp and, if the part drops off, brings the outlines back as solid boxes. `onDestroyImp`
 * settles the loan to the host and puts a filler in the place of a part with bodies.
 */
#include "weapons/mounted/MountedPart.h"

#include "content/creatures/CreatureDefinition.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/TeamColourSetter.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/weapons/IWeapon.h"
#include "units/framework/weapons/IWeaponOnHand.h"
#include "weapons/common/LooseThings.h"
#include "weapons/common/PieceRefs.h"
#include "weapons/mounted/FillerWeapon.h"

namespace tussle {
namespace {

/// A host turns about its own centre of mass, and a part may hang far from that: placed on another part that has gone
/// since, or off the host's skin. However much the host is lent, at the joint it would then swing like a body of a few
/// grams, and that joint and the host's others stay open: a spear arm 1.3 m off a tiger's 0.8 kg foot, once the
/// buckler it stood on was deleted, opened 0.1-1.7 m. So the loan steadies the host about the joint too, until the part
/// goes.
float reachOf(const Joint& joint, const RigidBody& host) {
  return distance(joint.object().position(), host.worldCenterOfMass());
}

// The first corner is made of the reaches in the negative directions, then negated: a shape that
// reaches 0.2 to the left and 0.3 to the right spans -0.2 to 0.3, so its box is 0.5 wide with its
// centre at 0.05.
Bounds boundsOf(const BodyShape& shape) {
  return {-Vec3(shape.reach(-kRight), shape.reach(kDown), shape.reach(-kForward)),
          Vec3(shape.reach(kRight), shape.reach(kUp), shape.reach(kForward))};
}

}  // namespace

void MountedPart::addOutline(Object& carrier, const Vec3& size, const Vec3& center) {
  Object& outline = carrier.addChild("Outline");
  outline.setLayer(Layer::AttachedPart);
  outline.add<AttachedWeaponRef>().weapon = this;
  auto& box = outline.add<BoxCollider>(size, center);
  box.setTrigger(true);
  outlines_.emplace_back(box);
}

// The part stays inactive until `activate` switches it on, and `deactivate` destroys it; callers
// add their components while it is still off.
Object& MountedPart::addLivePart(Object& carrier, std::string name, const Pose& local) {
  Object& part = carrier.addChild(std::move(name), local);
  part.setActive(false);
  liveParts.emplace_back(part);
  return part;
}

void MountedPart::addSearcher(Object& carrier) {
  constexpr float kAnyHeight = 1000;
  constexpr float kDetectionPeriod = 0.25f;
  enemySearcherScript = addLivePart(carrier, "EnemySearcher").add<EnemySearcher>();
  enemySearcherScript->maxAttackHeightAdj = kAnyHeight;
  enemySearcherScript->detectionPeriod = kDetectionPeriod;
}

ClawHook& MountedPart::addHook(Object& carrier, const Vec3& from, const Vec3& to, float radius,
                               const ClawHookSettings& settings) {
  // The hook's object sits at the capsule's middle, so the ends are given relative to it: (0, 0,
  // 0) to (0, 0, 2) becomes -1 to 1 on z about (0, 0, 1).
  const Vec3 middle = (from + to) / 2.f;
  Object& point = addLivePart(carrier, "Hook", {middle});
  point.add<CapsuleCollider>(from - middle, to - middle, radius).setTrigger(true);
  return armHook(point, settings);
}

// Adds no collider, so the caller must see to one, as `addHook` does. The hook's host and piercing
// body are filled in by `handOverToHost`.
ClawHook& MountedPart::armHook(Object& point, const ClawHookSettings& settings) {
  point.setLayer(Layer::Striker);
  auto& hook = point.add<ClawHook>(settings);
  hook.blood = addBloodSplash(point);
  hook.optionalHitSound = point.add<OnHitSound>();
  return hook;
}

const Rig& MountedPart::addCreatureBodies(const CreatureDefinition& creature, float maximumForce) {
  const Rig& rig = Rig::build(object(), creature);
  // Not yet tied to the host: `joinBodies` connects it.
  hostJoint = rig.mainBody().object().add<ConfigurableJoint>();
  for (const std::optional<int>& bone : creature.bodyNumbers) {
    const BodyDefinition& body = *creature.bones[*bone].body;
    Object& carrier = rig.bone(*bone);
    bodies.emplace_back(carrier.get<RigidBody>());
    carrier.get<ConfigurableJoint>().setDrive({body.spring, body.damper, maximumForce});
    const Bounds outline = boundsOf(body.shape);
    addOutline(carrier, outline.size(), outline.center());
  }
  for (int i = 0; i < std::ssize(creature.parts); ++i) {
    if (creature.parts[i].kind != PartDefinition::Kind::HitZone) continue;
    rig.part(i).setActive(false);
    rig.part(i).add<DamageTaker>().damageResistance = creature.parts[i].factor;
    liveParts.emplace_back(rig.part(i));
  }
  for (const std::string& name : creature.aimPoints) damagePoints.emplace_back(rig.object(name));
  return rig;
}

// Reads x alone, so a part has to be scaled alike along all axes.
float MountedPart::scale1D() const {
  return object().scale().x;
}

void MountedPart::earlyInit() {
  joinBodies();
  handOverToHost();
  animalScript->teamColourSetter->setTeamColour(animalScript->getTeam());
}

// Springs and dampers grow by the same factor as the masses, which keeps their ratio: at a factor
// of 8, 2 kg becomes 16 kg and a spring of 1000 becomes 8000. The values are multiplied in place,
// so this must run only once for a part.
void MountedPart::joinBodies() {
  for (const auto& body : bodies) {
    animalScript->rigidBodyControlScript->addRigidBody(*body);
    body->setMass(body->mass() * scale3D());
  }
  for (ConfigurableJoint* joint : object().findAllInChildren<ConfigurableJoint>()) {
    const JointDrive drive = joint->drive();
    joint->setDrive({drive.spring * scale3D(), drive.damper * scale3D(), drive.maximumForce});
  }
  if (!hostJoint) return;
  hostJoint->setConnectedBody(parentRigidBody.get());
  if (RigidBody* own = hostJoint->object().find<RigidBody>(); own && parentRigidBody) {
    hostLoan_.lend(*parentRigidBody, *own, RigidBodyBittenScript::kWorstMountRatio);
    // Measured once the loan has been weighed in, as the host's inertia floor is taken then.
    hostLoan_.steadyFirstAbout(reachOf(*hostJoint, *parentRigidBody));
  }
}

void MountedPart::handOverToHost() {
  // Nothing is attached to the part yet, so all that is found here is its own.
  const Object& root = object();
  // A component may multiply in place, as `LavaGolemRoller` does, so this too must happen once:
  // 250 by 1.5 gives 375, and a second call would give 562.5.
  for (auto* harm : root.findAllInChildren<AnimDamageOverride>()) harm->applyDamageMultiplier(getDamageMultiplier());
  for (auto* zone : root.findAllInChildren<DamageTaker>()) zone->damageProcessor = animalScript->damageProcessorScript;
  for (auto* inflicter : root.findAllInChildren<DamageInflicter>()) inflicter->animalScript = animalScript;
  for (auto* hook : root.findAllInChildren<ClawHook>()) {
    hook->animalScript = animalScript;
    if (!hook->piercerRigidBody) hook->piercerRigidBody = Util::getRigidBody(hook->object());
  }
  for (auto* weapon : root.findAllInChildren<IWeaponOnHand>()) {
    weapon->animalScript = animalScript;
    if (!weapon->rigBody) weapon->rigBody = Util::getRigidBody(weapon->object());
    weapon->initExtra();
  }
}

void MountedPart::activate() {
  if (activated) return;
  if (enemySearcherScript) {
    // Filled in before the loop below switches the searcher on.
    enemySearcherScript->animalScript = animalScript;
    enemySearcherScript->detectionRange = animEnemySearcher->detectionRange;
  }
  for (const auto& outline : outlines_) outline->setEnabled(false);
  for (const auto& part : liveParts) part->setActive(true);
  for (const auto& point : damagePoints) animalScript->animalInfo->addDamagePoint(*point);
  IAttachedWeapon::activate();
}

void MountedPart::deactivate(bool detach) {
  const bool drops = detach && dropsOff;
  for (const auto& part : liveParts) destroy(part);
  goLimp();
  // The base class is asked to detach only a part without bodies; a jointed one is let go by
  // `dropBodies`.
  IAttachedWeapon::deactivate(drops && bodies.empty());
  if (!drops) return;

  if (bodies.empty()) {
    RigidBody& dropped = object().get<RigidBody>();
    if (parentRigidBody) dropped.setVelocity(parentRigidBody->velocity());
    dropped.makeLitter();
    keepAsLitter(object());
  } else {
    // Jointed, it settles as a limb does.
    dropBodies();
    keepAsLitter(bodies.front()->object());
  }
  // Only a part that drops gets here. Its outlines, shut since `activate`, now serve as its solid
  // shape instead of as triggers.
  for (const auto& outline : outlines_) {
    outline->object().setLayer(Layer::Weapon);
    outline->setTrigger(false);
    outline->setEnabled(true);
  }
}

void MountedPart::goLimp() {
  for (const auto& body : bodies) {
    // A `deadMass` that is set wins; without one the body's own mass is divided, so 6 kg with a
    // divisor of 3 becomes 2 kg. With no `deadDrive` the joint keeps the drive it had.
    RigidBodyBittenScript::setOwnMass(*body,
                                      deadMass.value_or(RigidBodyBittenScript::ownMassOf(*body) / deadMassDivisor));
    auto* joint = body->object().find<ConfigurableJoint>();
    if (joint && deadDrive) joint->setDrive(*deadDrive);
  }
}

// Needs at least one body, which `deactivate` checks. Once the loan is paid back and the joint to
// the host destroyed, the first body becomes the loose weapon, and the joints between the bodies
// are left as they are.
void MountedPart::dropBodies() {
  hostLoan_.payBack();
  destroy(hostJoint);
  for (const auto& body : bodies) body->object().setParent(&animalScript->object());
  Object& first = bodies.front()->object();
  makeLooseWeapon(first);
  object().setParent(&first);  // Its stand goes along.
}

void MountedPart::onDestroyImp() {
  // A limp part's bodies stay joined to the host, and its loan with them.
  if (!hostJoint || !parentRigidBody || hostJoint->connectedBody() != parentRigidBody.get()) hostLoan_.payBack();
  if (bodies.empty()) return IAttachedWeapon::onDestroyImp();
  // With the host or its body control gone, there is nothing to put a filler into.
  if (!animalScript.isReadable() || !animalScript->rigidBodyControlScript) return;
  // The filler is made for as many bodies as the part had, 3 for a `JointedLimb`.
  animalScript->rigidBodyControlScript->replaceWeapon(*this, fillerRecord(static_cast<int>(bodies.size())));
}

}  // namespace tussle
