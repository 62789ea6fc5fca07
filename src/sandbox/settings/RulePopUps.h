#pragma once

#include "sandbox/settings/MapPopUp.h"

// The pop-ups for a map's rules.
namespace tussle {

class Button;
class DropDown;
class Label;
class TextField;
class Toggle;

/// The win condition, and at most one of the two time limits.
class VictoryConditionPopUp final : public MapPopUp {
public:
  struct Timer {
    Ref<Toggle> toggle;
    Ref<TextField> field;
    int (MapSettings::*get)() const;
    void (MapSettings::*set)(int);
  };

  using MapPopUp::MapPopUp;

  Ref<Button> deathMatchButton;
  Ref<Button> captureTheFlagButton;
  Timer timeToVictory{.get = &MapSettings::getWinAfterTime, .set = &MapSettings::setWinAfterTime};
  Timer timeToDefeat{.get = &MapSettings::getLoseAfterTime, .set = &MapSettings::setLoseAfterTime};

  void setVictoryCondition(WinCondition winCondition);

private:
  void awake() override;
  void onEnable() override;
  void highlightTheVictoryCondition();
  void showTime(const Timer& timer);
  void toggleTime(const Timer& timer, const Timer& other);
  void changeTime(const Timer& timer);
};

/// Shows the limits of the player's army in the editor, when there are any.
class PlayerArmyLimitsBox final : public Component {
public:
  Ref<Label> costLimitText;
  Ref<Label> countLimitText;

  void updateLimits(int costLimit, int countLimit);
};

class PlayerArmyLimitsPopup final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  Ref<TextField> costLimitInput;
  Ref<TextField> countLimitInput;
  Ref<DropDown> areaBlockInput;
  Ref<PlayerArmyLimitsBox> limitsBox;

  /// An empty field is no limit; one that holds no number keeps its limit.
  void confirm();

private:
  void onEnable() override;
};

class PathFindingPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  Ref<DropDown> pathFindingDropDown;
  Ref<Label> descriptionText;

private:
  void awake() override;
  void onEnable() override;
  void setText();
};

}  // namespace tussle
