#pragma once

#include "sandbox/Sandbox.h"
#include "shell/menus/SceneChange.h"

// The editor's small buttons. Each shows the state that it changes by reading it, so nothing else need tell it.
namespace tussle {

class Button;
class Widget;

class SandboxButton : public ClickingButton {
public:
  explicit SandboxButton(const Sandbox& parts) : sandbox(parts) {}

protected:
  Button& button() const;

  const Sandbox sandbox;
};

/// These two are dim while there is no such step.
class UndoButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override { sandbox.mainScript.undoChange(); }
  void update() override;
};

class RedoButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override { sandbox.mainScript.redoChange(); }
  void update() override;
};

/// Switches taps between placing and deleting.
class DeleteButton final : public SandboxButton {
public:
  using SandboxButton::SandboxButton;

  Ref<Object> deleteSign;

private:
  void press() override;
};

/// Switches between the player's team and the usual opponent.
class TeamChangeButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override;
  void update() override;
};

/// An entry of the menu of all teams.
class TeamSelectButton final : public SandboxButton {
public:
  using SandboxButton::SandboxButton;

  int team = kPlayerTeam;
  Ref<Object> teamSelectPart;

private:
  void press() override;
  void update() override;
};

/// Shows or hides every unit's health bar.
class TeamMarkingsButton final : public SandboxButton {
  using SandboxButton::SandboxButton;
  void press() override;
  void update() override;
};

/// Fades to the main menu. Nothing is saved on the way.
class SandBoxExitButton final : public SandboxButton {
public:
  SandBoxExitButton(const Sandbox& parts, Curtain curtain) : SandboxButton(parts), curtain_(std::move(curtain)) {}

private:
  void press() override;

  Curtain curtain_;
};

/// Shows the joystick only while the map lets the camera move.
class JoystickSwitch final : public Component {
public:
  JoystickSwitch(SandboxMainScript& mainScript, Widget& joystick);

private:
  void update() override;

  Ref<SandboxMainScript> mainScript_;
  Ref<Widget> joystick_;
};

/// Names its widget, in a bubble that all share, while the pointer is over it, unless its caption says the same.
class HooverPopUp final : public PointerHandler {
public:
  /// The bubble holds a label, and is a child of the screen.
  HooverPopUp(Widget& popUp, Text hint);

  void onPointerEnter(const PointerEvent& event) override;
  void onPointerExit(const PointerEvent&) override { hide(); }
  void onPointerDown(const PointerEvent&) override { hide(); }

private:
  void hide();

  Ref<Widget> popUp_;
  Text hint_;
};

Text nameOfTeam(int team);

}  // namespace tussle
