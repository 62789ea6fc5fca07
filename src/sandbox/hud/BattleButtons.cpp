/*
 * Passes presses on to the sandbox's battle start, battle end and time controls, while the toggles
 * read their look back from them in update(), so a change made elsewhere shows too. The exit
 * question pauses time; its pop-up then either unpauses it or ends the battle.
 */
#include "sandbox/hud/BattleButtons.h"

#include "engine/ui/Ui.h"
#include "sandbox/spawners/Spawner.h"
#include "shell/menus/Notice.h"
#include "shell/prompts/Adverts.h"

namespace tussle {

void StartBattleButton::press() {
  const BattleStart result = sandbox.battleStart.startBattle();
  // Both are set on every press, so a pop-up left from an earlier refusal closes once its reason
  // is gone.
  placeUnitsForBothArmiesPopUp->setActive(result == BattleStart::NeedsBothArmies);
  needACaptureFlagPopUp->setActive(result == BattleStart::NeedsCaptureFlag);
  if (result == BattleStart::Started && Spawner::mayOutgrowTheCap()) {
    showNotice(verbatim(Texts::get("battle.spawnerCap", std::to_string(Spawner::kMostLivingSpawned))));
  }
}

void PauseButton::update() {
  const bool isPaused = sandbox.timeSpeedControl.isPaused();
  button().select(isPaused).symbol().setIcon(isPaused ? "play" : "pause");
}

void SlowMotionButton::update() {
  button().select(sandbox.timeSpeedControl.isSlowMotion());
}

void BoxSelectButton::update() {
  button().select(sandbox.unitSelector.dragsBox);
}

void ExitBattleButton::press() {
  endBattlePopUp->setActive(true);
  sandbox.timeSpeedControl.pauseTime();
}

void CloseEndBattlePopUp::press() {
  object().findInParents<PopUp>()->hide();
  sandbox.timeSpeedControl.unpauseTime();
}

void EndBattleButton::press() {
  object().findInParents<PopUp>()->hide();
  sandbox.battleEnd.endBattle();
}

void CustomBattleVictoryExitButton::onPointerDown(const PointerEvent&) {
  ReklamaManager::incrementBattleNumber();
}

void CountDown::update() {
  const std::optional<int> left = timeLeft();
  timer->setActive(left.has_value());
  // The exchange stores the new value and yields the old one, so 5, 5, 4 sets the text twice.
  if (std::exchange(shown_, left) != left && left) text->setNumber(*left);
}

}  // namespace tussle
