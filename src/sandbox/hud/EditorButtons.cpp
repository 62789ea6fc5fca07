/*
 * Switches the editor's shared state on a press and redraws most buttons from that state in
 * update(), so two buttons that show the same team agree without knowing of each other. Leaving
 * runs through the curtain and a timed scene load, and the hover bubble is one shared widget that
 * is moved and relabelled for whichever widget the pointer enters.
 */
#include "sandbox/hud/EditorButtons.h"

#include "engine/scene/SceneDirector.h"
#include "engine/ui/Ui.h"
#include "units/framework/props/AnimalStats.h"

namespace tussle {
namespace {

constexpr float kDimmed = 0.55f;
constexpr float kFadeOutSeconds = 0.25f;

}  // namespace

Text nameOfTeam(int team) {
  return verbatim(Texts::get("teams.team", std::to_string(team)));
}

Button& SandboxButton::button() const {
  return object().get<Button>();
}

void UndoButton::update() {
  // Only the look changes; a press on the dimmed button still reaches undoChange().
  button().opacity = sandbox.mainScript.canUndo() ? 1 : kDimmed;
}

void RedoButton::update() {
  button().opacity = sandbox.mainScript.canRedo() ? 1 : kDimmed;
}

void DeleteButton::press() {
  const bool deleting = sandbox.unitPlacer.deleteMode = !sandbox.unitPlacer.deleteMode;
  deleteSign->setActive(deleting);
  button().tone(deleting ? Tone::Red : Tone::Blue);
}

void TeamChangeButton::press() {
  int& team = sandbox.mainScript.selectedTeam;
  // Any team but the player's, even one picked from the menu, gives way to the player's.
  team = team == kPlayerTeam ? kUsualOpponent : kPlayerTeam;
}

void TeamChangeButton::update() {
  const int team = sandbox.mainScript.selectedTeam;
  button().tone(team == kPlayerTeam ? Tone::Green : team == kUsualOpponent ? Tone::Red : Tone::Slate);
  // This runs at every update, so the caption is set only when the name differs.
  if (const Text name = nameOfTeam(team); name.value != button().caption().text().value)
    button().caption().setText(name);
}

void TeamSelectButton::press() {
  teamSelectPart->setActive(false);
  sandbox.mainScript.selectedTeam = team;
  sandbox.mainScript.updateTeamStats();
}

void TeamSelectButton::update() {
  button().select(sandbox.mainScript.selectedTeam == team);
}

void TeamMarkingsButton::press() {
  AnimalStats::showAnimalHP = !AnimalStats::showAnimalHP;
}

void TeamMarkingsButton::update() {
  button().symbol().setIcon(AnimalStats::showAnimalHP ? "eye" : "eyeOff");
}

void SandBoxExitButton::press() {
  // The wait below is in scaled time, and would never end in a pause.
  sandbox.timeSpeedControl.unpauseTime();
  // The blocker goes on before the fade, so that it covers the whole wait for the scene load.
  curtain_.blockerForAllButton->setActive(true);
  curtain_.phaderAnimator->play(Fader::kFadeOut);
  curtain_.phaderAnimator->after(seconds(kFadeOutSeconds),
                                 [] { SceneDirector::current().loadInBackground(kMainMenuScene); });
}

JoystickSwitch::JoystickSwitch(SandboxMainScript& mainScript, Widget& joystick)
    : mainScript_(mainScript), joystick_(joystick) {}

void JoystickSwitch::update() {
  joystick_->show(mainScript_->getCameraPanningEnabledFlag());
}

HooverPopUp::HooverPopUp(Widget& popUp, Text hint) : popUp_(popUp), hint_(std::move(hint)) {}

void HooverPopUp::onPointerEnter(const PointerEvent& event) {
  if (event.id != PointerInput::kMouse) return;  // A finger hides what it would name.
  const auto* caption = object().findInChildren<Label>();
  if (caption && caption->isShown() && caption->shownText() == hint_.resolve()) return;  // Its face says it already.
  // The bubble goes on the side of the widget that faces the middle of the screen.
  const Rect screen = Canvas::bounds();
  const Rect place = object().get<Widget>().rect();
  const bool isLeft = place.centre().x < screen.centre().x;
  const bool isHigh = place.centre().y < screen.centre().y;
  // The margin counts from the anchored corner. On a 1000 by 600 screen, a widget at x 900 to 950
  // and y 20 to 60 is right and high: the anchor is TopRight, and the margin is 50 across and 60
  // plus half a gap down, just below the widget. A low widget gets its bubble above it.
  popUp_->layout.anchor =
      isHigh ? (isLeft ? Anchor::TopLeft : Anchor::TopRight) : (isLeft ? Anchor::BottomLeft : Anchor::BottomRight);
  popUp_->layout.margin = {isLeft ? place.min.x : screen.max.x - place.max.x,
                           (isHigh ? place.max.y : screen.max.y - place.min.y) + theme::kGap / 2};
  popUp_->object().findInChildren<Label>()->setText(hint_);
  popUp_->show();
}

void HooverPopUp::hide() {
  popUp_->hide();
}

}  // namespace tussle
