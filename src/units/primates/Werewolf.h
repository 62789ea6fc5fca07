#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class SharpDamageInflicterMaster;

/// A beast on the ape's body. It crawls at its enemy, crouches and leaps at it from close by with both claws reaching,
/// bites what the claws hold, and crawls away to start over when the hold ends or the leap catches nothing.
class Werewolf final : public Primates {
public:
  enum class Fight { Enter = 1, CrawlIn, Crouch, Leap, Hold, BackOff };

  Werewolf();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void processForcedRunToDestinationState() override;
  void crawlIn();
  void crouch();
  void leap();
  void hold();
  void backOff();
  void crawlAway();
  bool isFacingTarget() const;
  void onDeath() override;

  std::array<Ref<RigidBody>, 2> fists_;
  Ref<Object> headPullPosition_;
  Ref<SharpDamageInflicterMaster> jaw_;
};

}  // namespace tussle
