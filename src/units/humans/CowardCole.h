#pragma once

#include "content/sounds/Sounds.h"
#include "units/framework/families/Humans.h"

namespace tussle {

/// The old coward, of two templates. A `fighter` runs at his enemy, walks in and punches, and kicks what is low
/// before him; the other runs 25 m away from his enemy and forgets it there. His height off the ground does not
/// grow with his size.
class CowardCole final : public Humans {
public:
  enum class Fight { Enter = 1, Brawl };

  CowardCole();

  bool fighter = false;

private:
  enum class Motion { Walk = 1, Run };

  void link(Rig& rig) override;
  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  float heightConsideredOffGround() const override;
  void onEnemySighted() override;
  void processFightState() override;
  void processEscape() override;

  void brawl();
  void useFists(float apart, float height);
  void kick(float apart, float height);
  void playScaredSound() const;

  Motion motionState = Motion::Walk;
  Sound scaredSounds = sound("cowardCole_scared");
};

}  // namespace tussle
