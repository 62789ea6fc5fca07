#pragma once

#include "units/framework/core/Timing.h"
#include "weapons/common/Shooter.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

/// The hook and its rope: it flies to a point on an enemy, hauls for up to 4 s, and is reeled in. It does no damage.
class HarpoonHook final : public Component {
public:
  enum class State { Ready, Flying, Returning, Hooked, Reloading };

  Shooter shooter;
  /// The host's body that takes the counter-pull.
  Ref<RigidBody> parentRigidBody;
  /// Multiplies the pull.
  float scale = 1;

  /// For the template: where the hook rests on its object.
  void rig(const Pose& rest);
  /// Only when it is ready.
  void shootHook(Object& shootTarget);
  /// It lets go, comes home and then ends.
  void setDead() { dead_ = true; }
  State getState() const { return state_; }

private:
  void fixedUpdate() override;
  void onDestroy() override;
  void loadHook();
  void fly();
  void haul();
  void reelIn();

  Ref<Object> hookRef_;
  Ref<Object> hook_;
  State state_ = State::Ready;
  /// Of the haul, or of the reload.
  Cooldown timeInState_;
  Ref<Object> target_;
  Ref<RigidBody> hookedRigidBody_;
  Ref<IAnimal> enemyScript_;
  bool dead_ = false;
};

/// A launcher on a two-jointed arm, which shoots its hook at its own nearest enemy between 5 and 30 m away.
class Harpoon final : public MountedPart {
public:
  static void build(Object& root);

  float getDamageMultiplier() const override { return 1; }

private:
  void activateExtra() override;
  void deactivateExtra() override { harpoonHook_->setDead(); }
  void process() override;
  /// Towards two rotations in the world, at this many degrees a second.
  void rotateArms(const Quat& arm1Goal, const Quat& arm2Goal, float speed);

  Ref<Object> arm1_;
  Ref<Object> arm2_;
  Ref<HarpoonHook> harpoonHook_;
};

}  // namespace tussle
