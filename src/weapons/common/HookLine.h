#pragma once

#include <limits>
#include <string_view>

#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "weapons/common/Shooter.h"

namespace tussle {

class RigidBody;
class SpringJoint;
struct Pose;

/// How hard a rope pulls: newtons a metre of its length past `offset`, once it is longer than `slack`, up to `most`;
/// nothing while the catch comes in faster than `fastest`.
struct RopePull {
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  float perMetre = 0;
  float slack = 0;
  float offset = 0;
  float most = kNoLimit;
  float fastest = kNoLimit;

  /// Newtons, for a rope of `length` that lengthens at `speed` m/s.
  float at(float length, float speed) const;
};

/// One kind of hook on a line: how it flies, holds and hauls, and comes home.
struct HookLine {
  std::string_view model;
  /// m/s, out and home.
  float speed = 0;
  /// Seconds that it holds on at most.
  float longestHaul = 0;
  RandomRange reload;
  /// Between the catch and the host, both ways.
  RopePull line;
  /// A spring joint between the catch and the host's body while it holds, solved with the bodies that it joins, so
  /// that its damper brakes a light catch as it comes in as well as when it pulls away.
  JointSpring spring;
  /// On the host alone, towards the catch: it climbs its own line.
  RopePull climb;
};

/// A hook that is shot on its line at a point on an enemy, follows it there, holds the body that it strikes and hauls
/// on it until it lets go, and is reeled in. It does no damage.
class HarpoonHook final : public Component {
public:
  enum class State { Ready, Flying, Returning, Hooked, Reloading };

  Shooter shooter;
  /// The host's body that takes the counter-pull.
  Ref<RigidBody> parentRigidBody;
  /// Multiplies the pull.
  float scale = 1;

  /// For the template: the kind, and where the hook rests on its object.
  void rig(const HookLine& kind, const Pose& rest);
  /// Only when it is ready.
  void shootHook(Object& shootTarget);
  /// It lets go or turns back, and comes home.
  void recall();
  /// It lets go, comes home and then ends.
  void setDead() { dead_ = true; }
  State getState() const { return state_; }
  bool isHooked() const { return state_ == State::Hooked; }

private:
  void fixedUpdate() override;
  void onDestroy() override;
  void loadHook();
  void fly();
  void haul();
  float quickestPull(float lengthening) const;
  void reelIn();
  void comeHome();
  void tie(const Vec3& point);
  void untie();

  const HookLine* kind_ = nullptr;
  Ref<Object> hookRef_;
  Ref<Object> hook_;
  State state_ = State::Ready;
  /// Of the haul, or of the reload.
  Cooldown timeInState_;
  Ref<Object> target_;
  Ref<RigidBody> hookedRigidBody_;
  Ref<SpringJoint> spring_;
  Ref<IAnimal> enemyScript_;
  bool dead_ = false;
};

}  // namespace tussle
