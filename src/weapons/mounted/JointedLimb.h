#pragma once

#include <array>
#include <span>
#include <string_view>

#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class ClawHook;
class ConfigurableJoint;
struct ClawHookSettings;

/// A limb of three bodies on driven joints, from the root out, that strikes at its own nearest enemy with what its last
/// body holds: a fist, a blade, a hammer, a spear, or the hook of a tentacle's tip. Its bodies, hit zones and aim
/// points come from a file of assets/creatures; all that differs between two kinds of limb is a row of `Kind`.
///
/// Idle: no enemy, and its joints hold the limb up. Ready: it holds an enemy and waits until it is near enough and its
/// pause is over; a kind with an `aimRate` turns its root to the enemy meanwhile. Striking: the joints go slack, its
/// pushes drive the limb, and its weapon is live for a window. Holding, for a limb with a hook: the hook has pierced,
/// in a strike or not; it stiffens and waits until the hook lets go and its re-arm is over.
class JointedLimb final : public MountedPart {
public:
  /// Where a push points.
  enum class Pull {
    /// From the fist's pull point to the target, at the fist's push point.
    AtTarget,
    /// Straight up, at the body's centre: a blade or hammer is raised.
    Up,
    /// From the target to the body, at its centre: a forearm draws back.
    BackFromTarget,
  };

  /// A force that drives one body for a while of a strike. Newtons at scale 1, which grow by the cube of the scale.
  struct Push {
    float from = 0;
    float until = 0;
    /// 0 is the upper arm and 2 the last body.
    int body = 2;
    Pull pull = Pull::AtTarget;
    float force = 0;
  };

  struct Kind {
    /// Under assets/creatures. Its bodies are the upper arm, the forearm and the last, and it has a trigger `weapon` on
    /// the last, switched off.
    std::string_view creature;
    /// Metres from the upper arm to the target within which it strikes, at scale 1.
    float reach = 4;
    /// Seconds from the start of one strike to the next.
    RandomRange pause;
    float strikeLength = 0;
    /// Seconds into a strike during which the weapon is live.
    float weaponOn = 0;
    float weaponOff = 0;
    /// It strikes at the aim point taken when the strike began, and not at the enemy's nearest point of the moment.
    bool locksTarget = false;
    std::span<const Push> pushes;
    /// Of the three joints while it strikes, at scale 1.
    std::array<JointDrive, 3> strikeDrives;
    /// Of every joint when it does not strike, at scale 1.
    JointDrive normalDrive{10000, 1000};
    /// What the hook of its last body holds with; the hook is live all battle. Without one, its `weapon` is live only
    /// for the window of a strike.
    const ClawHookSettings* hook = nullptr;
    /// Seconds from the hook letting go to the next strike.
    RandomRange rearm;
    /// An enemy lighter than this is struck at its middle, a heavier one where it is nearest.
    float bigEnemyMass = 0;
    /// At its host's death it drops off, and it stays as strong as in life; or it goes limp and stays on.
    bool dropsOff = false;
    /// Degrees a second at which its root turns to the enemy while it is ready, and half that back to rest while it
    /// is idle or holds; 0 for a root that keeps to its rest.
    float aimRate = 0;
  };

  /// How one template of a kind looks: its model, and degrees by which it leans to its side at rest.
  struct Look {
    std::string_view model;
    float lean = 0;
  };

  /// The kind must outlive it. `arm` gives the weapon object its striking component.
  static JointedLimb& build(Object& root, const Kind& kind, const Look& look);

  explicit JointedLimb(const Kind& kind) : kind_(kind) {}

  /// What the last body holds, switched on only while it strikes.
  Object& weapon() const { return *weapon_; }

private:
  enum class State { Idle, Ready, Striking, Holding };

  void earlyInit() override;
  void process() override;
  void deactivateExtra() override;

  void startStrike();
  void strike();
  void endStrike();
  bool isHolding() const;
  void hold();
  /// Null once the enemy or its aim point has gone: the arm then swings on without a push.
  Object* target() const;
  void push(const Push& push, const Vec3& target) const;
  void aimRoot();
  void setStrength(bool striking) const;

  const Kind& kind_;
  State state_ = State::Idle;
  float timeInStrike_ = 0;
  Cooldown nextStrike_;
  /// The enemy's aim point that the strike began at.
  Ref<Object> lockedTarget_;
  Ref<Object> weapon_;
  Ref<ClawHook> hook_;
  Ref<Object> pullFrom_;
  Ref<Object> pullAt_;
  std::array<Ref<ConfigurableJoint>, 3> joints_;
  Quat rest_;
  /// Of the root, from its rest.
  Quat aim_{};
};

}  // namespace tussle
