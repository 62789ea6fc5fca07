#pragma once

#include <optional>
#include <vector>

#include "engine/physics/JointTypes.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {

class ClawHook;
class Collider;
class Joint;
class Rig;
struct ClawHookSettings;
struct CreatureDefinition;

/// The life that all mounted parts share. A template stands on its origin, with y out of the host's skin; it fills the
/// lists below, and a subclass adds only what the part does in battle.
///
/// Attached: its bodies are numbered, scaled and joined to the host. Every hit zone, inflicter, hook and hand weapon
///   in the template is handed to the host, and takes the damage multiplier.
/// Activated: `liveParts` come on, and its searcher starts to look.
/// At the host's death: `liveParts` go, its bodies fall limp, and it may drop off.
/// Destroyed: one with bodies leaves a filler in the host's list, so that later parts keep their bodies' numbers.
class MountedPart : public IAttachedWeapon {
public:
  /// Its own, at most six, in the order in which they are numbered. Masses and drives are written for scale 1.
  std::vector<Ref<RigidBody>> bodies;
  /// On the first of the bodies, and not connected yet.
  Ref<Joint> hostJoint;
  /// Off in the template: whatever hurts or is hurt.
  std::vector<Ref<Object>> liveParts;
  /// Where enemies may aim.
  std::vector<Ref<Object>> damagePoints;

  bool dropsOff = true;
  /// For all its joints, whatever the scale; without one they keep their drives.
  std::optional<JointDrive> deadDrive;
  float deadMassDivisor = 10;
  /// In place of the divisor: what each of its bodies weighs once limp, whatever the scale.
  std::optional<float> deadMass;

  // For the template.

  /// A rough box round the piece on `carrier`. The editor picks the part by it, and a dropped part lies on it.
  void addOutline(Object& carrier, const Vec3& size, const Vec3& center);
  /// A new child among the `liveParts`.
  Object& addLivePart(Object& carrier, std::string name, const Pose& local = {});
  /// A searcher of its own, so that it takes the enemy nearest to itself and not the host's.
  void addSearcher(Object& carrier);
  /// A live hook on a capsule between two points of `carrier`. It holds its victims to the body that carries it.
  ClawHook& addHook(Object& carrier, const Vec3& from, const Vec3& to, float radius, const ClawHookSettings& settings);
  /// Its jointed bodies, from a file of assets/creatures: the main body is the one that joins the host, each body keeps
  /// the file's drive and takes an outline, the hit zones are live parts and the aim points damage points.
  const Rig& addCreatureBodies(const CreatureDefinition& creature, float maximumForce);
  /// A hook on a part that has a trigger of its own.
  ClawHook& armHook(Object& point, const ClawHookSettings& settings);

  void earlyInit() override;
  /// Only the first call counts.
  void activate() override;
  void deactivate(bool detach) override;

protected:
  /// Empty without `addSearcher`.
  Ref<EnemySearcher> enemySearcherScript;

  /// Lengths scale by the first, masses and drives by the second.
  float scale1D() const;
  float scale3D() const { return scale1D() * scale1D() * scale1D(); }

  void onDestroyImp() override;

private:
  void joinBodies();
  void handOverToHost();
  void goLimp();
  void dropBodies();

  std::vector<Ref<Collider>> outlines_;
  /// Between the host's body and the first of the part's own, while they are joined.
  MassLoan hostLoan_;
};

}  // namespace tussle
