#pragma once

#include <array>

#include "units/framework/families/Theropod.h"

namespace tussle {

/// A raptor that stalks what faces it, crawling and then walking, and runs at what does not. Near enough it crouches,
/// turns on its prey and leaps feet first; a foot claw that catches it holds on while the body shakes it, then lets
/// go, runs off and comes again.
class Deinonychus final : public Theropod {
public:
  enum class Fight { Enter = 1, Retreat, Stalk, Aim, Leap, Latched = 100 };

  Deinonychus();
  void link(Rig& rig) override;

private:
  /// A foot that is thrown at the prey, and its claw.
  struct Foot {
    Ref<RigidBody> body;
    Ref<Object> pullPos;
    Ref<ClawHook> claw;
    Ref<Collider> clawCollider;
  };

  void fight(int move) override;
  void calmDown() override;

  void retreat();
  void stalk();
  void aim();
  void leap();
  void latchOn();
  void shakePrey();

  void crawlInit(float crossPhade, float crawlSpeed);
  void attackInit(float crossPhade);
  bool isEnemyFacingYou(float angle) const;
  bool isFacingEnemy(float angle) const;
  /// The enemy faces it, is worth stalking and is not of its own kind.
  bool isWorthStalking() const;
  bool isClawHolding() const;
  void setClawColliders(bool on);
  void letGo();

  Ref<Object> headPullPos;
  std::array<Foot, 2> feet_;
};

}  // namespace tussle
