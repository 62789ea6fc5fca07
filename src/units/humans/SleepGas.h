#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class EnemySearcher;
class Grenade;
class IJointStrengthControl;

/// On the cloud of a gas grenade. Once the gas is out, everyone who has been in the cloud falls asleep whenever they
/// are near its middle at a tick, friend or foe; the commandos alone, in their masks, are spared. When the cloud goes,
/// all who still live wake.
class SleepGasScript final : public Component, public ContactListener {
public:
  /// A unit whose root is named with it breathes through a mask.
  static constexpr std::string_view kMasked = "CommandoBo";

  Ref<Grenade> grenadeScript;

private:
  /// Someone who has breathed the gas, while their searcher lives.
  struct Sleeper {
    IJointStrengthControl* control = nullptr;
    /// The component that is `control`, to know that it is still there.
    Ref<Component> owner;
    Ref<EnemySearcher> searcher;

    bool isAwakeable() const { return owner && searcher; }
  };

  void onTriggerEnter(Collider& other) override;
  void fixedUpdate() override;
  void onDestroy() override;
  bool isListed(const IJointStrengthControl& control) const;

  std::vector<Sleeper> jointStrengthControls_;
  Cooldown nextTimeToPutToSleep_;
};

}  // namespace tussle
