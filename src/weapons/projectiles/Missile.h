#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/ContactListener.h"
#include "units/framework/core/RandomRange.h"
#include "weapons/common/Shooter.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {

class RigidBody;

/// How one kind of missile flies and goes off. Metres, seconds and newtons at scale 1.
struct MissileFlight {
  /// A point above, ahead and to a random side of where it is when the climb begins, at which it turns to home.
  struct Climb {
    float begins = 0;
    RandomRange up;
    RandomRange ahead;
    RandomRange aside;
    /// Seconds after launch when it homes in any case.
    float homesAfter = 0;
  };

  std::string_view model;
  /// It leaves a trail of smoke.
  bool smokes = true;
  float mass = 1;
  bool usesGravity = true;
  /// Its fins turn its flight with its nose; otherwise it flies on as it was going.
  bool followsItsNose = false;
  /// Metres a second along its forward axis when it leaves the launcher.
  float launchSpeed = 0;
  /// That speed grows with the square root of its size.
  bool speedGrowsWithSize = false;
  /// Radians a second about its own axes when it leaves, as a thing thrown end over end.
  Vec3 spin{0};
  /// Along its forward axis, while its speed that way is below `cruiseSpeed`.
  float thrust = 0;
  float cruiseSpeed = 0;
  /// Radians a second by which its heading turns towards its aim point; 0 flies as it was shot.
  float turnRate = 0;
  std::optional<Climb> climb;
  /// It goes off this near the target that it homes on.
  float proximity = 0;
  /// Seconds after launch: its trigger is live, and it goes off by itself.
  float armsAfter = 0;
  float fuse = 5;
  /// The blasts of others, and the missiles of its own volley, leave it alone.
  bool ignoresBlastsAndVolley = false;
  std::string_view launchSound;
  ExplosionSettings blast;
};

/// A self-propelled explosive. It flies by its body and goes off at its first touch, near its target or when its fuse
/// ends, and releases its explosion where it is. One that homes goes on to where its target was last seen once the
/// target is gone.
class Missile : public Component, public ContactListener {
public:
  void setTarget(Object& target);
  /// Where it homes while it has no target.
  void setTargetPoint(const Vec3& point) { targetPoint_ = point; }
  /// Multiplies the damage of its blast.
  void setDamageMultiplier(float multiplier);
  void detonate();

protected:
  /// The flight must outlive it.
  explicit Missile(const MissileFlight& flight) : flight_(flight) {}

  /// Built at the pose, and hung under the shooter's root.
  static Object& launch(const MissileFlight& flight, const Pose& pose, float scale, const Shooter& shooter,
                        Missile& (*add)(Object&));

private:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  void beginClimb();
  void steer();
  /// Between steps it may pass through thin things that its trigger would miss.
  bool sweep();
  /// Its shooter's own colliders never set it off.
  bool isIgnored(const Collider& other) const;

  const MissileFlight& flight_;
  Ref<RigidBody> body_;
  Ref<Collider> trigger_;
  Ref<MineExplosion> explosion_;
  Ref<Object> target_;
  std::optional<Vec3> targetPoint_;
  Shooter shooter_;
  Vec3 aimPoint_{0};
  bool isHoming_ = false;
  bool isArmed_ = false;
  bool hasGoneOff_ = false;
};

/// The homing rocket of a backpack: it climbs to a random point above and ahead, then homes with a limited turn.
class Rocket final : public Missile {
public:
  Rocket();
  static Rocket& fire(const Pose& pose, float scale, const Shooter& shooter, Object& target);
  /// For a target that has gone: it homes on where it was last seen.
  static Rocket& fire(const Pose& pose, float scale, const Shooter& shooter, const Vec3& lastSeen);
};

/// The mounted launcher's rocket: it flies straight along its axis, the faster the bigger it is.
class Rocket2 final : public Missile {
public:
  Rocket2();
  static Rocket2& fire(const Pose& pose, float scale, const Shooter& shooter);
};

/// The pod's missile: it climbs, then turns hard onto its target, or onto where that was last seen.
class MiniMissile final : public Missile {
public:
  MiniMissile();
  static MiniMissile& fire(const Pose& pose, float scale, const Shooter& shooter, Object& target);
};

/// The armed elephant's missile: shot hard along its axis, it goes off at its first touch of anything.
class EllieMissile final : public Missile {
public:
  EllieMissile();
  static EllieMissile& fire(const Pose& pose, float scale, const Shooter& shooter);
};

/// The ogre's thrown club: it tumbles end over end and bursts at its first touch, or soon after it leaves the hand.
class FlyingClub final : public Missile {
public:
  FlyingClub();
  static FlyingClub& fire(const Pose& pose, float scale, const Shooter& shooter);
};

}  // namespace tussle
