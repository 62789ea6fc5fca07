#pragma once

#include <array>

#include "units/framework/families/Theropod.h"

namespace tussle {

/// A tall browser that fights with the long scythe claws of its arms, swiping with one side and then the other, and
/// with quick thrusts of its beak on its long neck. Its claws hold what they strike by themselves.
class Therizinosaurus final : public Theropod {
public:
  enum class Fight { Enter = 1, Approach, SwipeLeft, SwipeRight };

  Therizinosaurus();
  void link(Rig& rig) override;

private:
  /// The arm that is drawn back, and the claws that are driven into the target.
  struct Arm {
    Ref<RigidBody> arm;
    Ref<Object> initPos;
    Ref<RigidBody> claws;
    Ref<Object> pullPos;
  };

  void fight(int move) override;
  void beforeMove() override;
  void afterMove() override;
  void calmDown() override;
  bool isEnemyFleeing() const override { return false; }

  void approach();
  void swipe(const Arm& arm);
  void thrustHead();
  bool canThrust() const;
  void setPokeSound(bool on);

  Ref<Object> headPullPos;
  Ref<Collider> pokeSoundCollider;
  std::array<Arm, 2> arms_;
  Cooldown nextClawsAttack_;
  Cooldown nextHeadAttack_;
  float pullHeadBackUntil_ = -10;
  float headAttackUntil_ = -10;
  /// Of the arms in a swipe, and of the head, neck and chest in a thrust.
  DriveProfile swipeDrives_;
  DriveProfile thrustDrives_;
};

}  // namespace tussle
