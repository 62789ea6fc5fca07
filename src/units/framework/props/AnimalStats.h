#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {

class IAnimal;
class IBattlefield;

/// The health bar that floats over a unit and faces the player. It goes when the unit dies.
class AnimalStats final : public Component {
public:
  /// Whether all bars show. It outlives scenes.
  static bool showAnimalHP;

  /// Makes a bar `width` metres wide, on a new child of the unit's root, that stays `rise` metres above `anchor`.
  static AnimalStats& addTo(IAnimal& animal, Object& anchor, float rise, float width);

  /// For a part that may tower over the body: the bar also keeps above this point, while that exists.
  void stayAbove(Object& summit) { summits_.emplace_back(summit); }
  /// For a part with a health of its own, such as one of many heads: the bar shows that, and not the unit's.
  void showHealthOf(IDamageTakerProcessor& health) { health_ = health; }

private:
  void start() override;
  /// Keeps the bar over the unit, beside other bars.
  void lateUpdateApart() override;
  /// Shows or hides it, and goes with the unit.
  void lateUpdate() override;
  void keepOver(IBattlefield& battlefield);

  Ref<IAnimal> animal_;
  Ref<Object> anchor_;
  float rise_ = 0;
  std::vector<Ref<Object>> summits_;
  Ref<IDamageTakerProcessor> health_;
  Ref<Object> healthBar_;
  /// The two ends of the bar, which grow towards each other.
  Ref<Object> remaining_;
  Ref<Object> lost_;
  Cooldown nextReading_;
};

/// Keeps its object on the ground under a unit: for the selection circle.
class GroundFollower final : public Component {
public:
  Ref<IAnimal> animal;

private:
  void lateUpdate() override;
};

}  // namespace tussle
