#pragma once

#include <array>
#include <optional>

#include "units/framework/families/Humans.h"
#include "units/framework/moves/GripKill.h"

namespace tussle {

class ClawHook;
class ParticleSystem;

/// A demon out of the fire. It runs at its enemy, walks in close, and from there picks one of nine attacks by the
/// enemy's weight and height: a kick of either foot, a flaming jab, a flaming haymaker, a thrust of its bone blade, a
/// flaming round-house kick, a leap that punches the ground into a blast, a grab that lifts a light enemy and crushes
/// it, and a grab that pins a bigger one down for the blade. Its head follows its enemy all the while.
class Demon final : public Humans {
public:
  enum class Fight {
    Enter = 1,
    Approach,
    LeftKick,
    RightKick,
    GrabToLift,
    LiftAndCrush,
    GrabToPin,
    PinAndStab,
    JumpPunch,
    RoundHouseKick,
    LeftPunch,
    RightPunch,
    BoneStab,
    PowerfulPunch
  };
  /// The triggers that its blows switch on and off by time.
  enum class Trigger { ShockWave, Claw, KickL, KickR, FlameKick, PunchL, PunchR, PowerfulPunch, Bone, Count };
  /// The flames that its blows light.
  enum class Flame { None, PalmL, PalmR, FootR };

  /// The attacks, numbered as in its table of actions. The right jab is never drawn.
  static constexpr int kActionCount = 10;
  static constexpr int kRightJab = 9;

  Demon();

  void link(Rig& rig) override;
  /// From now on each attack is `action` of its table, in place of the draw by the enemy's weight and height; the
  /// bench shows the right jab so. The approach and the spacing between attacks stay as they are.
  void rehearse(int action);

private:
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;

  void processFightState() override;
  void onDeath() override;
  void calmDown() override { setArmsNormalStrength(); }

  void linkBlows(Rig& rig);
  void setArmsNormalStrength();
  void approach();
  void setMotion();
  void chooseAction(const IAnimal& enemy);
  void startAction(int action);
  void switchLater(Trigger trigger, float wait, bool on);
  void showFlame(Flame flame, float wait);

  void kick(const Ref<RigidBody>& foot, const Ref<Object>& pull, const Ref<RigidBody>& standing);
  void grabToLift();
  void liftAndCrush();
  void grabToPin();
  void pinAndStab();
  void jumpPunch();
  void roundHouseKick();
  void jab(const Ref<RigidBody>& palm, const Ref<Object>& pull, float turn);
  void boneStab();
  void powerfulPunch();
  void nextActionAfter(const RandomRange& wait);

  bool reachForGrab();
  void pressFeet(float force) const;
  /// Pushes `body` at `at` along the line from `from` to `target`.
  static void pull(RigidBody& body, const Vec3& from, const Vec3& target, float force, const Vec3& at);
  /// The unit that the claw holds, while it and its aim points are there.
  const IAnimal* pinnedUnit() const;

  struct Limb {
    Ref<RigidBody> body;
    Ref<Object> pull;
  };
  Ref<RigidBody> neck_;
  Ref<Object> neckPull_;
  std::array<Limb, 2> feet_;
  std::array<Limb, 2> palms_;
  Ref<Object> grabPull_;
  Ref<Object> bonePull_;
  Ref<ClawHook> claw_;
  Ref<ClawHook> bonePiercer_;
  std::array<Ref<Collider>, static_cast<std::size_t>(Trigger::Count)> triggers_;
  std::array<Ref<ParticleSystem>, 3> flames_;
  const DriveProfile* punchL_ = nullptr;
  const DriveProfile* punchR_ = nullptr;
  /// The gait of the approach, kept from one fight to the next.
  bool walking_ = false;
  float timeTillNextAction = 0;
  /// When the grab in hand began, so that its kill takes only what it caught.
  float grabBegan_ = 0;
  std::optional<int> rehearsed_;
};

}  // namespace tussle
