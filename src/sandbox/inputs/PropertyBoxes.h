#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The inputs for the units and the spawners that are placed next.
namespace tussle {

class DropDown;
class TextField;
class Toggle;
class UnitPlacer;

/// How a unit fights: what the two boxes have in common.
struct FighterInputs {
  Ref<DropDown> aiModeInput;
  Ref<TextField> detectionDistanceInput;
  Ref<TextField> hpMultiplierInput;
  Ref<TextField> attackMultiplierInput;

  /// Fills in the first values, and has each field checked at the end of an edit.
  void init() const;

  int getAIMode() const;
  float getDetectionDistance() const;
  float getHPMultiplier() const;
  float getDamageMultiplier() const;
};

/// Shows what the next unit will get whenever it opens, so that OK without a change changes nothing.
/// Its choice of behaviour takes effect at once, as the one it is kept in step with does.
class UnitPropertiesPopUp final : public Component, public FighterInputs {
public:
  Ref<UnitPlacer> unitPlacer;

  void confirm();
  /// Puts back the behaviour it opened with; the typed numbers were never handed on.
  void cancel() const;

private:
  void onEnable() override;

  int openedAIMode_ = 0;
};

class SpawnerPropertiesBox final : public Component, public FighterInputs {
public:
  Ref<UnitPlacer> unitPlacer;
  Ref<DropDown> animalInput;
  /// The template of each of its options.
  std::vector<int> prefabIndexMap;
  Ref<TextField> totalCount;
  Ref<TextField> maxSimultaneously;
  Ref<TextField> maxTeamCount;
  Ref<TextField> initialDelay;
  Ref<TextField> delay;
  Ref<Toggle> removeCorpses;
  Ref<Toggle> canBeDeactivated;

  /// Once it is linked: the box may never be opened before a spawner is placed.
  void init();
  /// Hands the values to the placement tool.
  void apply();
};

/// From now on each shows what is chosen in the other.
void keepInStep(DropDown& baseAIDropDown, DropDown& animAIDropDown);

}  // namespace tussle
