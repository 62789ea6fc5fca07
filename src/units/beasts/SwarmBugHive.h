#pragma once

#include <array>

#include "units/framework/core/IAnimal.h"

namespace tussle {

class SwarmBug;

/// What the player places to get a swarm: a hornets' nest that holds twelve bugs. When it starts it hands each bug to
/// the map as a unit of its own, with its own team and settings, and dies as the battle begins, so that only its bugs
/// fight. Deleted before a battle, it takes its bugs with it. It has no body to attach to, and weighs 500 kg.
class SwarmBugHive final : public IAnimal {
public:
  static constexpr int kBugs = 12;
  /// Kilograms, for every rule that weighs it.
  static constexpr float kMass = 500;

  static PrefabEntry prefab(PrefabEntry entry);

  const std::array<Ref<SwarmBug>, kBugs>& bugs() const { return bugs_; }

  Vec3 forwardDirection() const override { return Vec3(0); }
  Object& getHeightReference() const override { return object(); }
  float forcedMoveFinalDestinationSeparation() const override { return 0; }

private:
  /// Seconds from the start of the battle to its death.
  static constexpr float kLifeInBattle = 0.2f;

  void extraStartProcessing() override;
  void turnOnAIExtra() override;
  void decreaseAliveCount() override;
  float heightConsideredOffGround() const override { return 10000; }
  void checkIfOffTheGround() override {}

  void handOver(SwarmBug& bug);

  std::array<Ref<SwarmBug>, kBugs> bugs_;
};

}  // namespace tussle
