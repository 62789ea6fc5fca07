#pragma once

#include <array>

#include "content/sounds/Sounds.h"
#include "units/framework/families/GenericAnimal.h"
#include "units/framework/heads/ManyHeads.h"

namespace tussle {

/// The hydra of five heads. Its body runs at the enemy and walks in close, turning hard towards it, while every head
/// bites on its own: each has its own health, its own eyes and its own timer, so that up to five bites land at once and
/// on different enemies. A dead head hangs limp; the hydra dies with its last. What hits the body is shared out among
/// the heads in fifths.
class HydraNew final : public GenericAnimal {
public:
  enum class Fight { Stance = 1, Run, Close };
  /// Of each head's bites.
  enum class Bite { Ready = 1, Lunge = 2, Hold = 1000 };
  /// The heads in the order in which it handles them, from the outer left to the outer right.
  enum Head { kLeft2, kLeft1, kMiddle, kRight1, kRight2, kHeads };

  /// Metres from the root of a head's neck within which it bites, and its pull.
  static constexpr float kBiteWithin = 7;
  static constexpr float kLungeForce = 4000;
  /// Each head's share of what hits the body.
  static constexpr float kShare = 1.f / static_cast<float>(kHeads);

  HydraNew();
  void link(Rig& rig) override;

  bool isAlive() const override { return heads_->isAnyAlive(); }
  void kill() override { heads_->killAll(); }
  /// On top of the share that reached the body: every head takes a fifth again.
  void processExplosionOrVenomDamageExtra(float damage, const Ref<IAnimal>& inflicterAnimal) override {
    heads_->spreadAreaDamage(damage * kShare, inflicterAnimal);
  }
  void onOwnHealthLost() override { heads_->bodyDied(); }

  Bite biteOf(Head head) const { return bites_[head].state; }
  const ManyHeads& heads() const { return *heads_; }

private:
  /// What one head's bites have come to.
  struct BiteState {
    Bite state = Bite::Ready;
    float timeInState = 0;
    Cooldown nextBite;
    Ref<RigidBody> neckRoot;
    Ref<Object> pullRef;
    Ref<Object> pullPos;
  };

  void processFightState() override;
  void hitTheGroundExtraProcessing() override;
  void onHurt(float damage) override;
  void calmDown() override;

  /// One step of one head's bites.
  void headAttack(Head head);
  /// A head's own searcher; the middle one looks through the unit's.
  EnemySearcher* searcherOf(Head head) const;
  void crossFadeHeads(std::string_view state, float crossPhade);
  void playAttackSound();

  Ref<ManyHeads> heads_;
  std::array<BiteState, kHeads> bites_;
  Sound chumpSounds = sound("hydraNew_chump");
  Sound attackSounds = sound("hydraNew_attack");
  Cooldown nextTimeTillAttackSound;
  /// From the main body to the motion target, in a straight line.
  float distance = 0;
};

}  // namespace tussle
