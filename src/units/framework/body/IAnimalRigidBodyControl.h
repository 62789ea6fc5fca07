#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "units/framework/body/AttachedWeaponInfo.h"
#include "units/framework/body/RigidBodyMap.h"

namespace tussle {

class IAnimal;
class IAttachedWeapon;
class PrefabsManager;

/// A unit's numbered bodies, its mass and the parts attached to it. It sits on the main body's object.
class IAnimalRigidBodyControl : public Component {
public:
  /// A destroyed part that had bodies keeps its place, with the record of a filler.
  struct Attachment {
    Ref<IAttachedWeapon> weapon;
    AttachedWeaponInfo info;
  };

  Ref<IAnimal> animalScript;
  Ref<RigidBody> rigidBodyForExplosionForce;
  /// Newtons of blast on that body in the step at scene time `at`. Blasts that meet on a unit in one step throw it as
  /// the strongest of them does, not as their sum: a chain of mines would otherwise fling it hundreds of metres.
  struct BlastPush {
    float at = -1;
    float newtons = 0;
  };
  BlastPush blastPush;
  Ref<PrefabsManager> prefabsManager;
  /// The body plan's bodies by number, from 1; an empty slot leaves its number free.
  std::vector<Ref<RigidBody>> planBodies;
  /// The body plan's, and then those that attached parts brought.
  RigidBodyMap rigidBodies;

  void setPrefabManager(PrefabsManager& prefabs);
  /// Once, after that and before anything is attached.
  void init();

  /// Kilograms, as of the last `computeTotalMass` and of the one before it.
  float getTotalMass() const { return totalMass_; }
  float getPreviousTotalMass() const { return previousMass_; }
  void computeTotalMass();

  /// Attaches a part at a pose in the world. Answers null, and creates nothing, when the body is not one of the unit's.
  IAttachedWeapon* attachWeapon(int weaponPrefabIndex, float scale, float damageMultiplier, const Vec3& position,
                                const Quat& rotation, RigidBody& parentRigidBody);
  /// Attaches a saved part. Answers null when the unit has no such body, or the table no such part.
  IAttachedWeapon* attachWeapon(const AttachedWeaponInfo& weapon);
  void removeWeapon(const IAttachedWeapon& weapon);
  /// Changes a part's record and keeps its place; a part that has none is appended.
  void replaceWeapon(IAttachedWeapon& weapon, const AttachedWeaponInfo& weaponInfo);
  /// In the order of attachment, in which they must be restored.
  const std::vector<Attachment>& getAttachedWeapons() const { return attachedWeapons_; }
  void activateAttachedWeapons();
  void deactivateAttachedWeapons(bool detach);
  /// For a part's `earlyInit`: the body takes the next number.
  void addRigidBody(RigidBody& rigidBody) { rigidBodies.add(&rigidBody); }

protected:
  /// The present mass of the body plan's bodies.
  virtual float sumMasses() const;

private:
  void initRigidBodiesMap();
  IAttachedWeapon* mount(AttachedWeaponInfo info, const Pose& pose);
  std::vector<Ref<IAttachedWeapon>> weapons() const;

  std::vector<Attachment> attachedWeapons_;
  float totalMass_ = 0;
  float previousMass_ = 0;
};

}  // namespace tussle
