/*
 * Keeps the list of a unit's bodies, their summed mass and the records of its attached parts.
 * `init` numbers the plan's bodies, and both ways of attaching end in `mount`, which creates the
 * part, links it to its parent body and records it. A part's own bodies join the same numbering,
 * so saved parts must come back in their old order for the parent numbers to fit.
 */
#include "units/framework/body/IAnimalRigidBodyControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {

void IAnimalRigidBodyControl::setPrefabManager(PrefabsManager& prefabs) {
  prefabsManager = prefabs;
}

void IAnimalRigidBodyControl::init() {
  computeTotalMass();
  initRigidBodiesMap();
}

void IAnimalRigidBodyControl::initRigidBodiesMap() {
  rigidBodies = {};
  int index = 0;
  // The number advances for an empty slot too, although the map skips it: with only slots 1 and 3
  // filled, the third body is still number 3.
  for (const auto& body : planBodies) rigidBodies.add(body.get(), ++index);
}

float IAnimalRigidBodyControl::sumMasses() const {
  float sum = 0;
  for (const auto& body : planBodies) sum += body ? body->mass() : 0;
  return sum;
}

void IAnimalRigidBodyControl::computeTotalMass() {
  previousMass_ = std::exchange(totalMass_, sumMasses());
}

IAttachedWeapon* IAnimalRigidBodyControl::attachWeapon(int weaponPrefabIndex, float scale, float damageMultiplier,
                                                       const Vec3& position, const Quat& rotation,
                                                       RigidBody& parentRigidBody) {
  const int parentIndex = rigidBodies.getIndex(parentRigidBody);
  if (parentIndex == 0) return nullptr;
  const Object& parent = parentRigidBody.object();
  // The record holds the pose in the parent's frame. The conjugate undoes the parent's rotation,
  // so the other overload gets the same world pose back by multiplying with it.
  return mount({weaponPrefabIndex, scale, damageMultiplier, parent.toLocalPoint(position),
                glm::conjugate(parent.rotation()) * normalized(rotation), parentIndex},
               {position, rotation});
}

IAttachedWeapon* IAnimalRigidBodyControl::attachWeapon(const AttachedWeaponInfo& weapon) {
  const RigidBody* parentRigidBody = rigidBodies.getRigidBody(weapon.parentRigidBodyIndex);
  if (!parentRigidBody) return nullptr;
  const Object& parent = parentRigidBody->object();
  return mount(weapon,
               {parent.toWorldPoint(weapon.localPosition), parent.rotation() * normalized(weapon.localRotation)});
}

IAttachedWeapon* IAnimalRigidBodyControl::mount(AttachedWeaponInfo info, const Pose& pose) {
  // The record may come from a file.
  const PrefabEntry* entry = prefabsManager->find(info.weaponPrefabIndex);
  if (!entry || entry->kind() != PrefabKind::Part) {
    logWarning("Template {} is not a part that can be attached; it is left off", info.weaponPrefabIndex);
    return nullptr;
  }
  // Both overloads of `attachWeapon` have returned already if the unit has no such body.
  RigidBody& parent = *rigidBodies.getRigidBody(info.parentRigidBodyIndex);
  Object& part = entry->create(pose, info.scale);
  part.setParent(&parent.object());

  IAttachedWeapon& weapon = part.get<IAttachedWeapon>();
  weapon.setAnimalScript(*animalScript);
  weapon.parentRigidBody = parent;
  weapon.damageMultiplier = info.damageMultiplier;
  // The links and the multiplier are set before this, so that the part can use them here. Bodies
  // that it registers now take the next numbers.
  weapon.earlyInit();
  attachedWeapons_.push_back({weapon, info});
  return &weapon;
}

void IAnimalRigidBodyControl::removeWeapon(const IAttachedWeapon& weapon) {
  // Only the record goes, and later ones move up. Numbers given to the part's bodies stay taken.
  std::erase_if(attachedWeapons_, [&](const Attachment& attachment) { return attachment.weapon == &weapon; });
}

void IAnimalRigidBodyControl::replaceWeapon(IAttachedWeapon& weapon, const AttachedWeaponInfo& weaponInfo) {
  const auto attachment = std::ranges::find(attachedWeapons_, Ref(weapon), &Attachment::weapon);
  if (attachment == attachedWeapons_.end()) {
    attachedWeapons_.push_back({weapon, weaponInfo});
  } else {
    attachment->info = weaponInfo;
  }
}

void IAnimalRigidBodyControl::activateAttachedWeapons() {
  for (const auto& weapon : weapons()) weapon->activate();
}

void IAnimalRigidBodyControl::deactivateAttachedWeapons(bool detach) {
  for (const auto& weapon : weapons()) weapon->deactivate(detach);
}

// The callers loop over this copy, so a part that leaves the list during the call does not upset
// the loop. Destroyed parts are left out, though their records stay.
std::vector<Ref<IAttachedWeapon>> IAnimalRigidBodyControl::weapons() const {
  std::vector<Ref<IAttachedWeapon>> existing;
  for (const Attachment& attachment : attachedWeapons_) {
    if (attachment.weapon) existing.push_back(attachment.weapon);
  }
  return existing;
}

}  // namespace tussle
