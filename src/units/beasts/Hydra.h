#pragma once

#include <array>

#include "units/framework/families/Dinosaur.h"
#include "units/framework/heads/ManyHeads.h"

namespace tussle {

/// Three heads on long necks. The middle one is the unit's own: the body runs at its enemy while it lunges and bites.
/// Each side head reaches for and bites an enemy of its own, and fights on from the corpse when the middle one is dead.
class Hydra final : public Dinosaur {
public:
  /// How one head bites: metres within which it strikes and beyond which it reaches again, newtons, and its call.
  struct Jaws {
    float strikeWithin = 0;
    float reachBeyond = 0;
    float pull = 0;
    float strikePull = 0;
    float shake = 0;
    std::string_view strikeSound;
    float strikeVolume = 0;
  };

  Hydra();

  void link(Rig& rig) override;

  bool isAlive() const override { return heads_->isAnyAlive(); }
  void kill() override { heads_->killAll(); }
  void processExplosionOrVenomDamageExtra(float damage, const Ref<IAnimal>& inflicterAnimal) override {
    heads_->spreadAreaDamage(damage, inflicterAnimal);
  }
  void onOwnHealthLost() override { heads_->bodyDied(); }

private:
  /// Of the middle head, as the unit's sub-state, and of each side head.
  enum class Bite { Enter = 1, Reach, Ready, Strike, Hold = 1000 };

  /// What a head's bites have come to.
  struct HeadState {
    Bite bite = Bite::Enter;
    float timeInState = 0;
    Cooldown nextStrike;
    Cooldown nextGlance;
    Ref<RigidBody> neckRoot;
  };

  void processFightState() override;
  void extraFixedUpdateProcessing() override;
  void hitTheGroundExtraProcessing() override;
  void calmDown() override;

  /// One step of a head's bites at `target`, which lies `reach` metres from the body.
  void bite(int head, const Jaws& jaws, const Vec3& target, float reach);
  void strike(int head, const Jaws& jaws);
  void processSideHead(int head);
  void idleHead(int head);
  /// Pulls a head towards the target with `force` newtons.
  void pull(int head, const Vec3& target, float force);
  void shake(int head, float force);
  void chew();

  Ref<ManyHeads> heads_;
  DriveProfile attackDrives_;
  std::array<HeadState, 3> states_;
  Cooldown nextChew_;
};

}  // namespace tussle
