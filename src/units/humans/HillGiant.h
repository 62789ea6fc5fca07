#pragma once

#include <array>
#include <optional>

#include "units/framework/families/Humans.h"
#include "units/framework/moves/GripKill.h"
#include "units/framework/moves/TimedStrike.h"

namespace tussle {

class ClawHook;
class IAnimalInfo;

/// A giant of the hills, of three looks. He walks up to his enemy and stands on guard, behind raised fists when it is
/// heavy. At short intervals he punches it, or, when it is small, grabs it in both hands and squeezes it to death, or
/// leaps at it with his arms spread, catches it on his chest and crushes it there.
class HillGiant final : public Humans {
public:
  enum class Fight {
    Enter = 1,
    Approach,
    Guard,
    RightPunch,
    LeftPunch,
    Grab,
    Squeeze,
    AfterSqueeze,
    Leap,
    Crush,
    AfterCrush
  };

  /// The attacks by number: the punches 1 to 10 by their clip, then the grab and the leap.
  static constexpr int kPunchCount = 10;
  static constexpr int kGrabMove = 11;
  static constexpr int kLeapMove = 12;

  HillGiant();

  void link(Rig& rig) override;
  /// From now on each attack is `move`, in place of the draw; a grab or a leap that the enemy does not allow is a
  /// punch as ever. The bench shows each attack so. The approach and the spacing between attacks stay as they are.
  void rehearse(int move);

private:
  struct Arm {
    Ref<RigidBody> palm;
    Ref<Object> punchPull;
    Ref<Object> grabPull;
    Ref<ClawHook> hook;
    Ref<Collider> hookCollider;
  };

  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void walkInit2(float walkSpeed);
  /// The presets switch at once, and only when the activity or a state differs; they pace the legs alone.
  void present(ActivityMode activity, const Stance& stance, float legsSpeed);
  void setArmsAttackStrength();

  void processFightState() override;
  void onDeath() override;

  void approach();
  void setMotion();
  void guard();
  void chooseAttack(const IAnimal& enemy);
  bool tryGrab(const IAnimal& enemy);
  bool tryLeap(const IAnimal& enemy);
  void punch(const IAnimal& enemy);
  void startPunch(int row);
  void punching();
  void grab();
  void squeeze();
  void leap();
  void crush();
  void recover();
  void holdFor(const ClawHook& hook);
  void killHeld(ClawHook& hook);

  /// How far the searcher stands above the enemy's highest aim point.
  float heightAbove(const IAnimalInfo& enemy) const;
  /// The middle of the enemy that a grab or a leap aims at, while it is there.
  std::optional<Vec3> chosenMiddle() const;
  ClawHook* handHolding() const;
  void brace();
  void pressFeet() const;
  void pressUpperSpine(float force) const;
  StrikingLimb palmLimb(const Arm& arm, bool grabs) const;
  void playPunchVoice() const;

  std::array<Arm, 2> arms_;
  Ref<RigidBody> upperSpine_;
  Ref<Object> upperSpinePushPos;
  Ref<ClawHook> chestHook;
  Ref<Collider> chestHookCollider;
  const DriveProfile* attack_ = nullptr;
  const DriveProfile* armsAttack_ = nullptr;
  Striker striker_;
  /// The gait of the approach, kept from one fight to the next.
  bool walking_ = false;
  float timeTillNextAction = 0;
  float timeToSqueezeFor = 0;
  Ref<IAnimalInfo> chosenEnemy;
  /// When the grab or the leap in hand began, so that its kill takes only what it caught.
  float attackBegan_ = 0;
  std::optional<int> rehearsed_;
};

}  // namespace tussle
