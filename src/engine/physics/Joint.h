#pragma once

#include <memory>
#include <optional>

#include "engine/physics/JointTypes.h"
#include "engine/physics/PhysicsComponent.h"

namespace tussle {
namespace physics {
struct Link;
}

class RigidBody;

/// Holds the body on its object to a connected body. Their relative pose at the moment when the joint is first both
/// awake and connected is its rest pose. The two bodies don't collide.
///
/// It holds nothing before it is connected, and lets go while either body is off or gone.
class Joint : public physics::PhysicsComponent {
public:
  ~Joint() override;

  RigidBody* connectedBody() const { return connected_.get(); }
  /// Takes a new rest pose. Null lets go.
  void setConnectedBody(RigidBody* body);
  /// Holds on to the fixed world instead.
  void connectToWorld();

  /// The pivot, as a point of the joint's object; its origin at first.
  void setAnchor(const Vec3& localPoint);
  /// The point of the connected body's object that the pivot is held to. Unless set, it is where the pivot is at rest.
  void setConnectedAnchor(const Vec3& localPoint);
  /// The joint's x axis on its object, about which a hinge turns. At first the joint's axes are the object's.
  void setAxis(const Vec3& localDirection);

  /// Pulled harder than this (N), the joint lets go at once and destroys itself. Infinite at first.
  float breakForce() const;
  void setBreakForce(float force);

  bool isHolding() const;
  /// The force (N) that it put on its body in the last step.
  Vec3 currentForce() const;
  /// How far (m) the two anchors are apart.
  float gap() const;

protected:
  explicit Joint(RigidBody* connected);

  /// For changing a setting: it wakes both bodies.
  physics::Link& change();
  const physics::Link& link() const { return *link_; }

private:
  friend class RigidBody;
  friend class physics::PhysicsSystem;

  void onEnable() override;
  void onDisable() override;
  void onObjectChanged(ObjectChange change) override;
  void sync(Stage stage) override;

  void reconnect(RigidBody* body, bool toWorld);
  void takeRestPose();
  void placeEnds();
  void snap();

  std::unique_ptr<physics::Link> link_;
  Ref<RigidBody> connected_;
  bool toWorld_ = false;
  bool broken_ = false;
  /// Of the joint's object, as a point and a rotation of the connected one.
  std::optional<Pose> rest_;
  Vec3 anchor_{0};
  std::optional<Vec3> connectedAnchor_;
};

/// The joint of ragdolls, bites and mounts. At first it is a limp ball joint: its movements are locked and its turns
/// free.
///
///     auto& knee = shin.add<ConfigurableJoint>(&thigh);
///     knee.setDrive({.spring = 50'000, .damper = 1'000});
///     knee.setTargetRotation(glm::conjugate(bone.localRotation()));
class ConfigurableJoint final : public Joint {
public:
  explicit ConfigurableJoint(RigidBody* connected = nullptr);

  /// The same about all axes. Cheap enough to set every step.
  const JointDrive& drive() const;
  void setDrive(const JointDrive& drive);
  /// The drive turns the body to the INVERSE of this rotation, counted from the rest pose in the joint's axes.
  const Quat& targetRotation() const { return targetRotation_; }
  void setTargetRotation(const Quat& rotation);
  /// How far the body has turned from the rest pose, in the joint's axes.
  Quat turn() const;

  /// All six freedoms. The rest pose is kept, so locking again brings the body back to it.
  void setMotion(JointMotion all);
  void setLinearMotion(JointMotion x, JointMotion y, JointMotion z);
  void setAngularMotion(JointMotion x, JointMotion y, JointMotion z);

  /// How far (m) it may move either way along each limited axis.
  void setLinearLimit(float distance);
  void setLinearLimitSpring(const JointSpring& spring);
  /// How far the body may turn about each axis, in degrees within -180..180. Makes all three turns limited, or locked
  /// where a range is empty.
  void setAngularLimits(const JointRange& x, const JointRange& y, const JointRange& z);
  void setAngularLimitSpring(const JointSpring& spring);

private:
  Quat targetRotation_;
};

/// Welds two bodies together.
class FixedJoint final : public Joint {
public:
  explicit FixedJoint(RigidBody* connected = nullptr) : Joint(connected) {}
};

/// Turns about one axis.
class HingeJoint final : public Joint {
public:
  explicit HingeJoint(RigidBody* connected = nullptr, const Vec3& axis = kRight);

  /// In degrees from the rest pose; none at first.
  void setLimits(const std::optional<JointRange>& degrees);
  /// None at first.
  void setMotor(const std::optional<JointMotor>& motor);
};

/// Pulls the two anchors together, or into a range of distances. It is slack at first.
class SpringJoint final : public Joint {
public:
  explicit SpringJoint(RigidBody* connected = nullptr);

  /// N per m, and N per m/s.
  void setSpring(const JointSpring& spring);
  /// Within this range (m) it does nothing.
  void setDistances(const JointRange& range);
};

}  // namespace tussle
