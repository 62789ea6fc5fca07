#pragma once

#include <functional>

#include "units/framework/core/Timing.h"
#include "units/framework/families/Dinosaur.h"

namespace tussle {

/// The hussar's horse, a unit of its own inside his template. While he rides it, he steers it by his orders and it
/// takes up no fight of its own; once he is down it runs at its enemy, backs its rear up to it and kicks.
class Horse final : public Dinosaur {
public:
  enum class Fight { Enter = 1, RunIn, Kick };

  Horse();

  void link(Rig& rig) override;

  /// A rider sits on it. Cleared for good by his dismount.
  bool mounted = true;
  /// Called once as it dies, while its rider still sits on it.
  std::function<void()> throwsRider;

  void forceAnimalToAttackChosenEnemy(IAnimalInfo& chosenEnemy) override;

private:
  void onEnemySighted() override;
  void processForcedRunToDestinationState() override;
  void processFightState() override;
  void processAttacking() override;
  void attackInit(float crossPhade, float runSpeed);
  void kick();
  void onDeath() override;

  Ref<Object> reverseBackSpine_;
  Cooldown nextKick_;
};

}  // namespace tussle
