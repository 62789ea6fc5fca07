#pragma once

#include <array>
#include <vector>

#include "units/framework/damage/Blows.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

// Its feet and its neck deal their blows through these.
using BrachiosaurusKickScript = KickBlow;
using BrachiosaurusStompScript = StompBlow;

/// Rears up and stomps on what is low, kicks what is taller, and now and then swings its neck at the tallest.
class Brachiosaurus final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Approach, RearUp, Stomp, Kick, NeckSwing };

  /// With `isBase` it is silent, and never swings its neck.
  explicit Brachiosaurus(bool isBase = false);
  void link(Rig& rig) override;
  void onDeath() override;

private:
  using Triggers = std::vector<Ref<Object>>;

  void calmDown() override;
  bool isEnemyFleeing() const override;
  void processFightState() override;

  void approach();
  bool canAttack() const;
  void chooseAttack();
  void rearUp();
  void stomp();
  void kick();
  void neckSwing();

  /// What every attack does each step: plants the hind feet, and balances and steers harder.
  void brace();
  void poseLegs(std::string_view frontState);
  void liftFront();
  void endAttackAfter(float duration, const RandomRange& pause);
  float enemyHeight() const;
  Vec3 enemyMiddle() const;
  /// Switches triggers on and off again, that many seconds from now.
  void schedule(const Triggers& triggers, float on, float off);
  template <class Kind>
  Kind& addBlow(Object& trigger, Triggers& triggers, BlowKind& kind, float damage);

  bool isBase_;
  Ref<Object> frontSpinePullPos;
  Ref<RigidBody> neckRigidbody;
  std::array<Ref<RigidBody>, 2> backFeet_;
  std::array<Ref<RigidBody>, 2> frontFeet_;
  Triggers stompTriggers_;
  Triggers kickTriggers_;
  Triggers neckTriggers_;

  /// Kept when the searcher loses it, so that an attack runs to its end.
  Ref<IAnimal> chosenEnemy;
  Cooldown nextAttack_;

  /// Of the head, for its blows.
  DriveProfile attackDrives_;
};

}  // namespace tussle
