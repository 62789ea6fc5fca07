#pragma once

#include <functional>
#include <optional>

#include "sandbox/hud/EditorButtons.h"

// The buttons and displays of a battle.
namespace tussle {

class Label;

class StartBattleButton final : public SandboxButton {
public:
  using SandboxButton::SandboxButton;

  Ref<Object> placeUnitsForBothArmiesPopUp;
  Ref<Object> needACaptureFlagPopUp;

private:
  void press() override;
};

class PauseButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override { sandbox.timeSpeedControl.pauseUnpauseTime(); }
  void update() override;
};

class SlowMotionButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override { sandbox.timeSpeedControl.toggleSlowMotion(); }
  void update() override;
};

/// Switches drags between turning the camera and selecting all in a box.
class BoxSelectButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override { sandbox.unitSelector.dragsBox = !sandbox.unitSelector.dragsBox; }
  void update() override;
};

/// Holds the battle behind the question whether to end it.
class ExitBattleButton final : public SandboxButton {
public:
  using SandboxButton::SandboxButton;

  Ref<Object> endBattlePopUp;

private:
  void press() override;
};

/// Lets the battle go on, at its normal speed. On a button of that question's pop-up.
class CloseEndBattlePopUp final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override;
};

/// On a button of any pop-up that ends a battle.
class EndBattleButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override;
};

/// Beside the exit button of a won campaign battle, which leaves the scene without ending the battle.
class CustomBattleVictoryExitButton final : public PointerHandler {
public:
  void onPointerDown(const PointerEvent&) override;
};

/// Shows the seconds that are left, while there are any to show. It sits above its display.
class CountDown final : public Component {
public:
  std::function<std::optional<int>()> timeLeft;
  Ref<Object> timer;
  Ref<Label> text;

private:
  void update() override;

  std::optional<int> shown_;
};

}  // namespace tussle
