#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;

/// Sends a unit back to a place at a run once its fight is over, and stops it on the way for the next enemy.
class MoveAnimalBackAfterFight final : public Component {
public:
  Ref<IAnimal> animalScript;
  Ref<Object> backPosition;

private:
  void update() override;

  bool inBattle_ = false;
};

}  // namespace tussle
