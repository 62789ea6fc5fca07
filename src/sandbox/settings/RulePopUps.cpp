/*
 * Lets the player edit a map's win condition, time limits, army limits and path finding. Each
 * pop-up fills its controls from the map when it is enabled. Army limits are written only on
 * confirm, while the other settings are written as soon as their control changes. The two time
 * limits exclude each other through their toggles.
 */
#include "sandbox/settings/RulePopUps.h"

#include "engine/ui/Ui.h"
#include "sandbox/inputs/TypedNumber.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle {
namespace {

// Seconds.
constexpr int kFirstTimeLimit = 1000;
constexpr int kLongestShownTimeLimit = 99'999;
/// An army limit from here on applies without being shown.
constexpr int kHiddenArmyLimit = 10'000'000;

/// No limit shows as an empty field, whose placeholder says so; so an emptied field means no limit.
void showArmyLimit(TextField& field, int limit) {
  // Limits at or above kNoArmyLimit all count as none.
  if (limit >= MapSettings::kNoArmyLimit) return field.setText("");
  showNumber(field, limit);
}

std::optional<int> typedArmyLimit(const TextField& field) {
  // Null means that the text is no whole number, which the caller takes as "leave the limit
  // alone"; an empty field is a real answer.
  return field.text().empty() ? MapSettings::kNoArmyLimit : parseWhole(field.text());
}

}  // namespace

void VictoryConditionPopUp::awake() {
  // Each timer is passed with its rival, so one toggleTime serves both.
  timeToVictory.toggle->onChange([this] { toggleTime(timeToVictory, timeToDefeat); });
  timeToDefeat.toggle->onChange([this] { toggleTime(timeToDefeat, timeToVictory); });
  timeToVictory.field->onEndEdit([this] { changeTime(timeToVictory); });
  timeToDefeat.field->onEndEdit([this] { changeTime(timeToDefeat); });
}

void VictoryConditionPopUp::onEnable() {
  highlightTheVictoryCondition();
  showTime(timeToVictory);
  showTime(timeToDefeat);
}

void VictoryConditionPopUp::setVictoryCondition(WinCondition winCondition) {
  mainScript->setWinCondition(winCondition);
  highlightTheVictoryCondition();
}

void VictoryConditionPopUp::highlightTheVictoryCondition() {
  deathMatchButton->select(mainScript->getWinCondition() == WinCondition::DeathMatch);
  captureTheFlagButton->select(mainScript->getWinCondition() == WinCondition::CaptureTheFlag);
}

void VictoryConditionPopUp::showTime(const Timer& timer) {
  const int time = std::invoke(timer.get, *mainScript);
  // There is no separate flag for "off": the size of the stored time decides. 99999 shows as on,
  // 100000 as off with its field hidden.
  const bool isOn = time <= kLongestShownTimeLimit;
  // Set silently, since a reported change would run toggleTime and overwrite the stored time with
  // kFirstTimeLimit.
  timer.toggle->setValueSilently(isOn);
  showNumber(*timer.field, isOn ? time : MapSettings::kNoTimeLimit);
  timer.field->show(isOn);
}

void VictoryConditionPopUp::toggleTime(const Timer& timer, const Timer& other) {
  const bool isOn = timer.toggle->isOn();
  std::invoke(timer.set, *mainScript, isOn ? kFirstTimeLimit : MapSettings::kNoTimeLimit);
  showTime(timer);
  // Switching the other one off runs its own toggleTime, which removes its limit. That call sees
  // its toggle off and goes no further, so the two do not keep switching each other.
  if (isOn) other.toggle->setValue(false);
}

void VictoryConditionPopUp::changeTime(const Timer& timer) {
  if (!timer.toggle->isOn()) return;
  // Text without a number counts as 0 and is raised to 1, so the shortest limit is one second. The
  // field is then rewritten to show what was really stored.
  const int time = std::max(parseWhole(timer.field->text()).value_or(0), 1);
  showNumber(*timer.field, time);
  std::invoke(timer.set, *mainScript, time);
}

void PlayerArmyLimitsBox::updateLimits(int costLimit, int countLimit) {
  // The label's parent is hidden with it, so the whole entry goes, not just the number.
  const auto show = [](Label& text, int limit) { text.setNumber(limit).parent()->show(limit < kHiddenArmyLimit); };
  show(*costLimitText, costLimit);
  show(*countLimitText, countLimit);
  // The smaller limit decides: with a cost limit of 500 and no visible count limit the box stays,
  // showing the cost alone.
  object().setActive(std::min(costLimit, countLimit) < kHiddenArmyLimit);
}

void PlayerArmyLimitsPopup::onEnable() {
  showArmyLimit(*costLimitInput, mainScript->getPlayerBudgetLimit());
  showArmyLimit(*countLimitInput, mainScript->getPlayerUnitCountLimit());
  areaBlockInput->setValue(mainScript->getMapAreaLock());
}

void PlayerArmyLimitsPopup::confirm() {
  if (const auto budget = typedArmyLimit(*costLimitInput)) mainScript->setPlayerBudgetLimit(*budget);
  if (const auto count = typedArmyLimit(*countLimitInput)) mainScript->setPlayerUnitCountLimit(*count);
  mainScript->setMapAreaLock(areaBlockInput->value());
  // Must follow setMapAreaLock, so that the blocker is drawn for the new area.
  mainScript->landscapeManager->showPlacementBlocker();
  // Read back from the map rather than from the fields, because a field without a valid number has
  // left its old limit in place.
  limitsBox->updateLimits(mainScript->getPlayerBudgetLimit(), mainScript->getPlayerUnitCountLimit());
  close();
}

void PathFindingPopUp::awake() {
  pathFindingDropDown->onChange([this] {
    mainScript->setPathFinding(pathFindingDropDown->value() + 1);
    setText();
  });
}

void PathFindingPopUp::onEnable() {
  // The drop-down counts from 0 and the map's setting is one higher when written. Anything other
  // than kStraightPaths shows as the second option.
  pathFindingDropDown->setValueSilently(mainScript->getPathFinding() == IBattlefield::kStraightPaths ? 0 : 1);
  setText();
}

void PathFindingPopUp::setText() {
  descriptionText->setText(pathFindingDropDown->value() == 0 ? "paths.straightText" : "paths.avoidText");
}

}  // namespace tussle
