#pragma once

#include <memory>

#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsComponent.h"

namespace tussle {
namespace physics {
struct Body;
}

class Joint;

/// Lets physics move its object, in world space whatever its parents do. It owns the colliders on its object and below,
/// down to the next body. `position()` is the object's origin; move the object to teleport the body.
///
/// Everything may change at any time, also in a contact callback. A value that is not finite is refused as a fault.
class RigidBody final : public physics::PhysicsComponent {
public:
  explicit RigidBody(float mass = 1);
  ~RigidBody() override;

  /// Stays the same for the body's life, differs between bodies, and lies outside 0..999999.
  int id() const { return id_; }
  Quat rotation() const;

  // Motion

  /// Of the center of mass, in m/s.
  Vec3 velocity() const;
  void setVelocity(const Vec3& velocity);
  /// In world axes, in radians per second.
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& velocity);
  /// A body that has been still for a second sleeps, at no cost, until something touches, pushes or changes it.
  bool isSleeping() const;

  // Forces (N) and torques (N·m) add up, act through the next step and are then cleared.

  void addForce(const Vec3& force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint);
  void addTorque(const Vec3& torque);
  /// In the body's own axes.
  void addRelativeForce(const Vec3& force) { addForce(rotation() * force); }
  void addRelativeTorque(const Vec3& torque) { addTorque(rotation() * torque); }

  // Mass

  float mass() const { return mass_; }
  /// Keeps the velocity, and scales the inertia along.
  void setMass(float mass);
  /// Kilograms of the mass that gravity leaves alone; 0 at first. Lent to steady a joint, they add no weight.
  void setWeightlessMass(float mass);
  /// Kilograms of this body and of every body that joints hold to it, near or far: what a push on it moves. The count
  /// stops once it reaches `enough`, and at bodies that forces don't move (kinematic ones and the fixed world).
  float heldMass(float enough) const;
  Vec3 worldCenterOfMass() const;
  /// A point of its object, which takes the object's scale. Unless set, it is the center of the solid colliders.
  void setCenterOfMass(const Vec3& localPoint);

  // Inertia comes from the solid colliders. A ragdoll needs more, or its own balancing torques throw it over.

  /// The largest moment, in kg·m².
  float inertia() const;
  /// Makes the inertia the same about all axes and at least `moment` at the present mass, so set the mass first.
  /// A unit's driving body needs the step length times its largest balancing or steering force.
  void setInertiaFloor(float moment);
  /// For a ragdoll's other bodies: a floor of `share` of what `parent` has at the next step.
  void inheritInertiaFloor(RigidBody& parent, float share = 1.0f / 3);
  /// Gives up the floor for three times the shape's own moment. With the living inertia a corpse never comes to rest.
  void useCorpseInertia();
  /// Keeps the inertia, the same about all axes, at least the mass times `radius`² whatever the floor, in death too;
  /// 0 lets it go. The bodies that inherit this one's floor don't take it.
  void setLeastGyrationRadius(float radius);
  /// For dropped gear and spent missiles, which litter a battlefield by the hundred: the body soon stops rolling, and
  /// sleeps whatever goes on around it. Nothing tall stands on such a body.
  void makeLitter();

  // Settings

  /// A kinematic body follows its object, ignores forces and velocities, and pushes other bodies aside.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool usesGravity() const;
  void setUseGravity(bool use);
  /// Per second; 0 at first.
  float drag() const;
  void setDrag(float drag);
  /// Per second; 0.05 at first.
  float angularDrag() const;
  void setAngularDrag(float drag);
  /// Radians per second; 7 at first. It caps what torques can do, not what joints and contacts do.
  float maxAngularVelocity() const;
  void setMaxAngularVelocity(float speed);
  /// Keeps a fast body from passing through other moving bodies. None ever passes through the fixed world.
  void setContinuousCollision(bool continuous);

private:
  friend class Collider;
  friend class Joint;
  friend class physics::PhysicsSystem;

  enum class Inertia : unsigned char { OfShape, Floored, Corpse };

  void onEnable() override;
  void onDisable() override;
  void onObjectChanged(ObjectChange change) override;
  void sync(Stage stage) override;

  void syncPlace();
  void syncShapeOfMass();
  void syncMass();
  void takeInheritedFloor();
  /// Without the radius of gyration asked for.
  float ownInertiaPerKg() const;
  float roundInertiaPerKg() const;
  bool isRound() const;
  void requeueWhatIsBelow();
  /// For a kinematic body under another body, which moves it without any script. False when it no longer is one.
  bool followCarrier();

  std::unique_ptr<physics::Body> body_;
  int id_;
  float mass_ = 1;
  float weightlessMass_ = 0;
  bool kinematic_ = false;
  bool carried_ = false;
  bool hasOwnCenter_ = false;
  Inertia inertiaKind_ = Inertia::OfShape;
  Vec3 ownCenter_{0};
  Mat3 shapeInertiaPerKg_{1};
  float floorPerKg_ = 0;
  Ref<RigidBody> floorGiver_;
  float floorShare_ = 0;
  float leastGyration_ = 0;
  /// Joints to this body that wait for it to be switched on.
  std::vector<Ref<Joint>> waitingJoints_;
  physics::Listeners listeners_;
};

}  // namespace tussle
