#pragma once

#include <limits>

#include "engine/physics/JointTypes.h"
#include "engine/physics/dynamics/Body.h"

namespace tussle {
class Joint;
}

namespace tussle::physics {

/// Any kind of joint as the simulation sees it. Angles are in radians.
struct Link {
  /// Where the joint sits on one of its bodies. At rest the two ends' anchors and frames coincide.
  struct End {
    Body* body = nullptr;
    Vec3 anchor{0};  ///< From the body's origin, in its axes.
    Quat frame{1, 0, 0, 0};

    /// From the center of mass to the anchor, in world axes.
    Vec3 arm() const { return body->rotation * (anchor - body->localCenter); }
  };

  /// Three freedoms of one sort: the movements along the frame's axes, or the turns about them.
  struct Freedoms {
    std::array<JointMotion, 3> motion{};
    std::array<JointRange, 3> range{};
    JointSpring limitSpring;

    bool all(JointMotion wanted) const { return motion[0] == wanted && motion[1] == wanted && motion[2] == wanted; }
  };

  End parent;
  End child;
  Quat target{1, 0, 0, 0};  ///< Of the child's frame, seen from the parent's.
  JointDrive drive;
  float lastSpring = 0;   ///< Of the drive that gave `angularImpulse`, which is no guess for another spring.
  Vec3 linearImpulse{0};  ///< On the child, in the last step.
  Vec3 angularImpulse{0};
  float breakForce = std::numeric_limits<float>::infinity();
  /// This step pulled it harder than `breakForce`: it tears loose, and the step is solved again with it holding no
  /// harder than that.
  bool tearing = false;
  Freedoms linear;
  Freedoms angular;
  float motorSpeed = 0;  ///< About the frame's x axis.
  float motorTorque = 0;
  JointSpring tether;  ///< Acts on the anchors' distance when that is outside `tetherLength`.
  JointRange tetherLength;
  Joint* owner = nullptr;

  bool inWorld() const { return child.body != nullptr; }
  /// The body whose island solves the link, or null when neither can move.
  Body* mover() const {
    return child.body->isDynamic() ? child.body : (parent.body->isDynamic() ? parent.body : nullptr);
  }
  Body& otherThan(const Body& body) const { return *(parent.body == &body ? child.body : parent.body); }
  Vec3 gap() const { return child.body->center + child.arm() - parent.body->center - parent.arm(); }
};

}  // namespace tussle::physics
