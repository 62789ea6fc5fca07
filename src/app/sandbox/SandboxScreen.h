#pragma once

#include "engine/ui/Ui.h"
#include "sandbox/Sandbox.h"
#include "shell/menus/SceneChange.h"

namespace tussle {

class Shop;
class UnitsLockManager;
class Viewfinder;

/// A card of choices that opens from a button, and closes on a press beside it.
struct PullDown {
  Panel& cover;
  Panel& card;

  /// From now on the button opens it.
  Button& openFrom(Button& button) const;
  /// A line that closes the menu and then acts.
  Button& addItem(std::string name, const Text& caption, std::string icon, std::function<void()> action) const;
  /// A line that opens a pop-up.
  Button& addItem(std::string name, const Text& caption, std::string icon, PopUp& popUp) const;
};

/// The frame that the sandbox's controls are built into. All of it keeps to the edges, and leaves the middle free.
struct SandboxScreen {
  SandboxScreen(Scene& scene, const Sandbox& parts);

  /// Names a button that shows only an icon, when the mouse is over it.
  Button& hinted(Button& button, const Text& hint) const;
  void hideInCampaign(Widget& tool) const;
  PullDown addPullDown(std::string name, Anchor corner, Vec2 margin) const;
  /// A pop-up that says one thing beside an icon. Its buttons are the caller's to add.
  PopUp& addMessage(std::string name, const Text& title, std::string icon, const Text& message) const;
  /// The same with the button "ok".
  PopUp& addNotice(std::string name, const Text& title, std::string icon, const Text& message) const;
  /// Asks before a file is deleted. Answers the pop-up, and the label for the file's name.
  std::pair<PopUp&, Label&> addDeleteQuestion(std::string name, const Text& title, const Text& message,
                                              std::function<void()> confirm) const;

  const Sandbox sandbox;
  Panel& screen;
  Panel& battle;
  Panel& editor;
  /// The editor's edges, which slide out of view when a battle starts.
  Panel& top;
  Panel& left;
  Panel& right;
  Panel& bottom;
  Panel& hintBubble;
  const Curtain curtain;
  Shop& shop;
};

/// A button that only leads on: "ok" in a pop-up's footer.
Button& addOkButton(PopUp& popUp, std::function<void()> confirm);
/// The same for a pop-up whose controls act at once: it only closes, as Escape does.
Button& addOkButton(PopUp& popUp);
/// What an empty list shows in its well.
Panel& addEmptyNote(Widget& well, std::string name, std::string icon, const Text& text);
/// A line of a form.
TextField& addNumberField(Widget& form, std::string name, const Text& caption, TextFilter filter);
/// An icon and a number, side by side.
Label& addFigure(Widget& parent, std::string name, std::string icon, const TextStyle& style);

// The parts of the screen, each in a file of its own.

/// Answers the menu of the map's files.
PullDown addMapMenu(const SandboxScreen& ui);
/// Answers the menu of the map's settings.
PullDown addSettingsMenu(const SandboxScreen& ui, UnitsLockManager& locks);
void addEditorTools(const SandboxScreen& ui, const PullDown& mapMenu, const PullDown& settingsMenu);
UnitsLockManager& addPalette(const SandboxScreen& ui, Viewfinder& viewfinder);
void addBattleControls(const SandboxScreen& ui);

PopUp& addLandscapePopUp(const SandboxScreen& ui);
PopUp& addSpawnerPopUp(const SandboxScreen& ui);
/// Its choice of behaviour is kept in step with `aiMode`.
PopUp& addUnitPropertiesPopUp(const SandboxScreen& ui, DropDown& aiMode);
DropDown& addAIModeDropDown(Widget& parent, std::string name);

}  // namespace tussle
