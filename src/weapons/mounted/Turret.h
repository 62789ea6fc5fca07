#pragma once

#include <limits>

#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class ConfigurableJoint;

/// A mounted part that turns to its own nearest enemy and fires when it points at it. All that differs between two
/// kinds is a row of `Kind`; a subclass only builds its pieces and says what firing does.
///
/// Resting: no enemy; it turns back to rest. Aiming: it holds an enemy and turns to it, and fires once it is ready,
/// near enough and pointing within `openFireAngle`. Firing, for a `Fire::Stream`: until it points beyond
/// `ceaseFireAngle` or the enemy is out of range or gone.
class Turret : public MountedPart {
public:
  /// How it turns to its target.
  enum class Turning {
    /// Its joint's drive pulls its first body round, as the aim asks.
    Joint,
    /// It turns two handles itself, at most `turnSpeed`: one that pitches, and on it one that yaws.
    Handles,
  };
  /// What firing is.
  enum class Fire {
    /// One shot, or one volley, then `reload`.
    Shots,
    /// It fires for as long as it is aimed.
    Stream,
  };

  struct Kind {
    Turning turning = Turning::Joint;
    /// For `Turning::Handles`: degrees a second towards the target and back to rest, and the most that the pitch
    /// handle tilts either way.
    float turnSpeed = 0;
    float restSpeed = 0;
    float mostPitch = 0;
    /// An enemy heavier than this is aimed at where it is nearest, a lighter one at its middle.
    float bigEnemyMass = 0;
    /// When a shield, the ground or its own host stands in the way of that point, it aims instead at the first of the
    /// enemy's damage points that it can reach: the head of a soldier behind his shield, or of one pressed against
    /// the host that a part on top cannot lean down to.
    bool seeksOpenPoint = false;
    /// Metres from the muzzle, whatever the scale, unless `rangeScales`.
    float range = std::numeric_limits<float>::infinity();
    bool rangeScales = false;
    /// Degrees between the firing axis and the target.
    float openFireAngle = 0;
    float ceaseFireAngle = 0;
    Fire fire = Fire::Shots;
    /// Seconds: from the moment that it holds an enemy to its first shot, and from each shot to the next.
    RandomRange startDelay;
    RandomRange reload;
  };

protected:
  /// The kind must outlive it.
  explicit Turret(const Kind& kind) : kind_(kind) {}

  /// Its z is the firing axis. Set by the subclass's template, with the joint or the handles that its kind turns.
  Ref<Object> muzzle;
  Ref<ConfigurableJoint> aimJoint;
  Ref<Object> pitchHandle;
  Ref<Object> yawHandle;

  /// The enemy's point that it aims at; without an enemy, a point straight ahead.
  Vec3 targetPoint() const;

  /// For the template of a kind that turns by its joint: `turning` becomes its first body, solid in the box given, on
  /// the joint to the host, and its muzzle; it carries the searcher and an outline of that box.
  RigidBody& turnOnJoint(Object& turning, float mass, const JointDrive& drive, const Vec3& size, const Vec3& center);

  /// It has taken an enemy, or lost it.
  virtual void wake() {}
  virtual void sleep() {}
  /// What else must hold before it fires at `target`.
  virtual bool isReady(const Vec3& /*target*/) const { return true; }
  /// One shot, or the start of a stream.
  virtual void fire() = 0;
  /// Every physics step, before it aims: what a shot goes on doing.
  virtual void step() {}
  virtual void ceaseFire() {}

private:
  enum class State { Resting, Aiming, Firing };

  void process() final;
  void aimAt(const Vec3& target);
  void turnToRest();
  /// Degrees from rest.
  void turnHandles(float pitch, float yaw);
  float turnTowards(float aside, float ahead) const;
  /// Degrees between the firing axis and the way to the target.
  float aimError(const Vec3& target) const;
  /// Nothing but an enemy lies between the muzzle and the point.
  bool isOpen(const Vec3& point) const;
  bool isInRange(const Vec3& target) const;

  const Kind& kind_;
  State state_ = State::Resting;
  float pitch_ = 0;
  float yaw_ = 0;
  Cooldown startDelay_;
  Cooldown reload_;
};

}  // namespace tussle
